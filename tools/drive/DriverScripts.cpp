/*
 * Turns lines of text into calls of the driver. `runScript` feeds lines to `runLine`, which takes
 * them apart with `Words` and finds the command in `COMMANDS`; `include` and `repeat-until` lead
 * back into the same path. `_scriptDir` holds the folder of the script being run, and since an
 * included script changes it, it is set anew before each line. A `Failure` gathers a path and line
 * number at each script it passes through.
 */
#include "drive/Driver.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace drive {

using namespace rt;

namespace {

/// The words of one line, taken from left to right.
class Words {
public:
    explicit Words(const std::string& line) : _line(line) {}

    // A `#` begins a comment only where a word could begin: `a#b` is one word, and so is `"#5"` in
    // its quotes.
    bool atEnd() { return (_line >> std::ws).eof() || _line.peek() == '#'; }
    bool atName() { return (_line >> std::ws).peek() == '"'; }

    std::string word() {
        std::string word;
        // Takes either a bare word up to the next blank, or a quoted one that may contain blanks.
        if (!(_line >> std::quoted(word)))
            throw Failure("the line ends too soon");
        return word;
    }

    double number() {
        const std::string text = word();
        if (const std::optional<double> value = parseNumber(text))
            return *value;
        throw Failure(fmt::format("\"{}\" is not a number", text));
    }

    // Braces guarantee that x is read before y; the arguments of a plain call could be read in
    // either order.
    Point point() { return {number(), number()}; }

    Key key() {
        static const std::map<std::string, Key> KEYS{
            {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};
        const auto found = KEYS.find(word());
        if (found == KEYS.end())
            throw Failure("the keys are back, enter and backspace");
        return found->second;
    }

    // Takes the remainder as it stands, so quotes and `#` lose their meaning in it.
    std::string rest() {
        std::string text;
        std::getline(_line >> std::ws, text);
        return text;
    }

private:
    std::istringstream _line;
};

using Command = void (*)(Driver&, Words&);

// A command takes only the words that it needs. Spare ones are caught in `runLine`, so no entry
// has to check for them.
const std::map<std::string, Command> COMMANDS{
    {"wait", [](Driver& driver, Words& words) { driver.wait(words.number()); }},
    {"away", [](Driver& driver, Words& words) { driver.away(words.number()); }},
    {"restart", [](Driver& driver, Words& words) { driver.restart(words.atEnd() ? 0 : words.number()); }},
    {"tap",
     [](Driver& driver, Words& words) { words.atName() ? driver.tap(words.word()) : driver.tap(words.point()); }},
    {"tap-square",
     [](Driver& driver, Words& words) {
         const Point square = words.point();
         driver.tapSquare(toInt(square.x), toInt(square.y));
     }},
    {"tap-picture", [](Driver& driver, Words& words) { driver.tapPicture(words.word()); }},
    {"tap-if",
     [](Driver& driver, Words& words) {
         // Looks once and does not wait, so a thing that is not yet visible is passed over.
         if (const std::string name = words.word(); driver.sees(name))
             driver.tap(name);
     }},
    {"tap-arrow", [](Driver& driver, Words&) { driver.tapArrow(); }},
    {"tap-nearest", [](Driver& driver, Words& words) { driver.tapNearest(words.word()); }},
    {"close-windows", [](Driver& driver, Words&) { driver.closeWindows(); }},
    {"repeat-until",
     [](Driver& driver, Words& words) {
         const std::string name = words.word();
         driver.repeatUntil(name, words.rest());
     }},
    {"drag",
     [](Driver& driver, Words& words) {
         // Read in a statement of its own, because two reads within one call could come in either
         // order and swap the ends of the drag.
         const Point from = words.point();
         driver.drag(from, words.point());
     }},
    {"wheel",
     [](Driver& driver, Words& words) {
         const Point point = words.point();
         driver.wheel(point, words.number());
     }},
    {"type", [](Driver& driver, Words& words) { driver.type(words.rest()); }},
    {"key", [](Driver& driver, Words& words) { driver.key(words.key()); }},
    {"until", [](Driver& driver, Words& words) { driver.until(words.word()); }},
    {"see", [](Driver& driver, Words& words) { driver.see(words.word()); }},
    {"unseen", [](Driver& driver, Words& words) { driver.unseen(words.word()); }},
    {"dump", [](Driver& driver, Words&) { std::cout << driver.dump() << std::flush; }},
    {"shot", [](Driver& driver, Words& words) { driver.shot(words.word()); }},
};

} // namespace

void Driver::runLine(const std::string& line) {
    Words words(line);
    // Blank lines and lines with only a comment do nothing.
    if (words.atEnd())
        return;
    const std::string name = words.word();
    // Handled here and not in the table, as it needs the private `_scriptDir`.
    if (name == "include")
        runScript(std::filesystem::path(_scriptDir) / words.word());
    else if (const auto command = COMMANDS.find(name); command != COMMANDS.end())
        command->second(*this, words);
    else
        throw Failure(fmt::format("there is no command \"{}\"", name));
    // Checked after the command, which has then already taken effect.
    if (!words.atEnd())
        throw Failure("there are too many words on the line");
}

void Driver::repeatUntil(std::string_view name, const std::string& line) {
    constexpr int MOST_ROUNDS = 30;
    const std::string folder = _scriptDir;
    for (int round = 0; round < MOST_ROUNDS && !sees(name); ++round) {
        // The line may include a script from another folder, which leaves `_scriptDir` there.
        // Without this, the next round would look for the file in the wrong place.
        _scriptDir = folder;
        runLine(line);
    }
    // Throws if all 30 rounds have passed in vain. If the thing was visible from the outset, the
    // line has not run at all.
    see(name);
}

void Driver::runScript(std::istream& lines, const std::string& path) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            // Set for each line, since an `include` on the line before may have changed it.
            _scriptDir = std::filesystem::path(path).parent_path();
            runLine(line);
        } catch (const Failure& failure) {
            // With nested scripts the outer place comes first, then the `include` line, then the
            // place and cause inside the included script.
            throw Failure(fmt::format("{}:{}: {}: {}", path, number, trim(line), failure.what()));
        }
    }
}

void Driver::runScript(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw Failure("cannot read " + path);
    runScript(file, path);
}

} // namespace drive
