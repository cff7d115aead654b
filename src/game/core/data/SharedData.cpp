/*
 * Keeps small numbers in an XML document, one scrambled digit to an attribute, and stores that
 * document compressed and encoded as a byte block. Reading a value uses only the document in
 * memory, while setting one rewrites the file. init has to come before the first setValue, which
 * would otherwise replace the stored file with a document that holds just the new value.
 */
#include "game/core/data/SharedData.h"

#include "game/core/AppInfo.h"
#include "game/core/Constants.h"

namespace game {
namespace {

using Constants::CODING_MULTIPLIER;
using Constants::CONST_MULTIPLER;
using Constants::RANDOM_MULTIPLER;

/// The attributes that hold the digits, from the units up.
constexpr std::array DIGITS{"fun",      "hammer",     "questov",
                            "borabora", "islandring", "archiminiwinilokotokorepawacipicikowianek"};

/// Far more than any true document, and little enough that a crafted file cannot fill the memory.
constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024;

int scramble(int digit) {
    // What is added is a multiple of CODING_MULTIPLIER, so the digit survives as the remainder.
    // Were the multiplier 100, 7 could become 4207, and 4207 % 100 is 7 again. The random factor
    // lets equal digits look different.
    return digit + CODING_MULTIPLIER * (randomBelow(RANDOM_MULTIPLER) + CONST_MULTIPLER);
}

int unscramble(int stored) {
    // A number outside these bounds, or with a remainder above 9, counts as digit 0, so one
    // damaged attribute does not spoil the others.
    if (stored < CODING_MULTIPLIER * CONST_MULTIPLER ||
        stored > CODING_MULTIPLIER * (RANDOM_MULTIPLER + CONST_MULTIPLER + 1))
        return 0;
    const int digit = stored % CODING_MULTIPLIER;
    return digit > 9 ? 0 : digit;
}

Xml childMadeIfMissing(const Xml& parent, std::string_view name) {
    const Xml child = parent.child(name);
    return child ? child : parent.append(name);
}

Xml readDocument() {
    // Each step runs only if the one before gave something, so the caller sees a single null
    // whether the file is missing, undecodable, too large or malformed.
    const auto file = app().files().read(SharedData::filePath());
    const auto block = file ? decodeByteBlock(*file) : std::nullopt;
    const auto text = block ? zlibUncompress(*block, MAX_DOCUMENT_BYTES) : std::nullopt;
    return text ? Xml::parse(*text) : Xml();
}

void writeDocument(const Xml& document) {
    FileSystem& files = app().files();
    // Without a shared folder the values live in memory only.
    if (!files.isFolder(files.sharedDir()))
        return;
    const std::string text = document.childCount() > 0 ? document.toString() : "";
    if (!files.write(SharedData::filePath(), encodeByteBlock(zlibCompress(text))))
        log::debug(4, "{}", files.lastError());
}

} // namespace

void SharedData::init() {
    Xml& document = service<SharedData>()._document;
    document = readDocument();
    if (document)
        return;
    log::debug(3, "No usable {}; starting a new one", filePath());
    document = Xml::element("data");
    writeDocument(document);
}

void SharedData::setValue(const std::string& key, const std::string& value) {
    const Xml& document = service<SharedData>()._document;
    const Xml entry = childMadeIfMissing(childMadeIfMissing(document, "params"), key);
    // For "1234" the attributes receive 4, 3, 2, 1, 0 and 0, in the order of DIGITS.
    int rest = parseInt(value);
    for (const char* attribute : DIGITS) {
        entry.set(attribute, scramble(rest % 10));
        rest /= 10;
    }
    writeDocument(document);
}

std::optional<std::string> SharedData::getValue(const std::string& key) {
    const Xml entry = service<SharedData>()._document.child("params").child(key);
    if (!entry)
        return {};
    int value = 0;
    int weight = 1;
    // Takes the order of setValue: 4 * 1 + 3 * 10 + 2 * 100 + 1 * 1000 is 1234.
    for (const char* attribute : DIGITS) {
        value += weight * unscramble(entry.intAttr(attribute));
        weight *= 10;
    }
    return std::to_string(value);
}

std::string SharedData::filePath() {
    return app().files().sharedDir() + "Android/data/" + AppInfo::id() + "/UserData.dat";
}

} // namespace game
