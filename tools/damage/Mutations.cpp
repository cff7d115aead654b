/*
 * Damages the bytes of a file at random and says in words what was done. Input that parses as XML
 * is mostly altered as a tree and written out again, so that the damage gets past the parser; the
 * rest is damaged byte by byte. Every choice is drawn from the caller's generator, so the same
 * state and the same input give the same damage.
 */
#include "damage/Mutations.h"

#include "runtime/data/Xml.h"

#include <fmt/core.h>

#include <algorithm>

namespace drive {

using rt::Xml;

namespace {

const std::vector<std::string> ABSURD_VALUES{
    "-1",  "0", "2147483647", "-2147483648", "4294967296", "1e308", "-1e308",
    "NaN", "",  "0.5",        "99",          "../..",      "rum",   "999999999999"};

class Mutator {
public:
    explicit Mutator(std::mt19937_64& random) : _random(random) {}

    Mutation ofBytes(std::string bytes) {
        const std::size_t place = below(bytes.size());
        // The last two of the six numbers both flip bits, so that happens a third of the time.
        switch (below(6)) {
        case 0: return {"emptied", ""};
        case 1: return {fmt::format("cut at {}", place), bytes.substr(0, place)};
        // Between 0 and 199 bytes go, or fewer when the end comes first.
        case 2: return {fmt::format("a stretch lost at {}", place), bytes.erase(place, below(200))};
        case 3: return withAbsurdNumber(bytes, place);
        default:
            for (std::size_t flips = 1 + below(3); flips > 0; --flips)
                bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
            return {"bits flipped", bytes};
        }
    }

    Mutation ofDocument(const Xml& root) {
        const Xml element = pickElement(root);
        // Both elements are picked before anything changes, and the tree is written out only after
        // the change.
        const std::string description = alter(element, pickElement(root));
        return {fmt::format("<{}> {}", element.name(), description), root.toString()};
    }

private:
    // The count has to be above 0, as it is the divisor.
    std::size_t below(std::size_t count) { return _random() % count; }

    Mutation withAbsurdNumber(std::string bytes, std::size_t from) {
        constexpr char DIGITS[] = "0123456789";
        // Without a digit from there on, this is the end and the value is appended. A place inside
        // a number keeps the digits before it: 125 hit at the 2 with 99 becomes 199.
        const std::size_t start = std::min(bytes.find_first_of(DIGITS, from), bytes.size());
        const std::string& value = ABSURD_VALUES[below(ABSURD_VALUES.size())];
        return {fmt::format("\"{}\" at {}", value, start),
                bytes.replace(start, bytes.find_first_not_of(DIGITS, start) - start, value)};
    }

    /// Most map rows are bare ground, which would otherwise get nearly all the attention.
    Xml pickElement(const Xml& root) {
        std::vector<Xml> elements = root.descendants();
        // Three times in four the bare rows are left out. The root is added afterwards, so there
        // is something to pick even in a document without other elements.
        if (below(4) > 0)
            std::erase_if(elements, [](const Xml& row) { return row.hasAttr("fg") && row.intAttr("state") == 0; });
        elements.push_back(root);
        return elements[below(elements.size())];
    }

    std::string alter(const Xml& element, const Xml& other) {
        const Xml::Attributes attributes = element.attributes();
        // Without attributes only the first three kinds are possible. With them, one in ten drops
        // an attribute, two in ten take the other element's value and four in ten an absurd one.
        const std::size_t kind = below(attributes.empty() ? 3 : 10);
        if (kind == 0) {
            element.remove();
            return "removed";
        }
        if (kind == 1) {
            element.parent().insert(element.index(), element.copy());
            return "doubled";
        }
        if (kind == 2) {
            element.removeChildren();
            return "given only <" + element.append(other.copy()).name() + ">";
        }

        // Refers into the local copy of the attributes, so the name outlives its removal from the
        // element.
        const std::string& name = attributes[below(attributes.size())].first;
        if (kind == 3) {
            element.removeAttr(name);
            return "without " + name;
        }
        const std::string value = kind < 6 ? other.attr(name) : ABSURD_VALUES[below(ABSURD_VALUES.size())];
        element.set(name, value);
        return fmt::format("with {}=\"{}\"", name, value);
    }

    std::mt19937_64& _random;
};

} // namespace

Mutation mutate(const std::string& bytes, std::mt19937_64& random) {
    const Xml document = Xml::parse(bytes);
    // Two in three documents that parse are altered as a tree.
    return document && random() % 3 > 0 ? Mutator(random).ofDocument(document) : Mutator(random).ofBytes(bytes);
}

} // namespace drive
