/*
 * Helpers shared by the window tests: taps that wait for the screen to settle, a lookup of one
 * sprite among several of the same name, and a recorder for calls to platform extensions. The
 * recorder and the fixture share one list, so calls made by the game can be read by the test.
 */
#include "windows/WindowTest.h"

namespace game {

namespace {

class Eavesdropper : public ExtensionContext {
public:
    explicit Eavesdropper(std::shared_ptr<std::vector<std::string>> calls) : _calls(std::move(calls)) {}

    ExtensionValue call(const std::string& name, const std::vector<ExtensionValue>& arguments) override {
        std::string line = name;
        // Only text arguments that are not empty are kept, each after a space; numbers and other
        // values are left out of the line.
        for (const ExtensionValue& argument : arguments)
            if (const auto* text = std::get_if<std::string>(&argument); text && !text->empty())
                line += " " + *text;
        _calls->push_back(line);
        // An empty value is the answer to each call, so nothing the game asks for is granted.
        return {};
    }

private:
    std::shared_ptr<std::vector<std::string>> _calls;
};

} // namespace

void WindowTest::tap(std::string_view name) {
    driver.tap(name);
    settle();
}

void WindowTest::back() {
    driver.key(Key::Back);
    settle();
}

Point WindowTest::nth(std::string_view name, int index) {
    auto found = drive::lookFor(name);
    // Sorts into reading order: rows 100 units high from top to bottom, then left to right.
    // Sprites at y 310 and 340 share row 3, so a small offset does not change their order.
    std::ranges::sort(found, {}, [](const auto& thing) { return std::pair(toInt(thing.box.y / 100), thing.box.x); });
    // An index past the last match throws instead of reading beyond the list.
    return found.at(index).box.center();
}

void WindowTest::tap(std::string_view name, int index) {
    driver.tap(nth(name, index));
    settle();
}

void WindowTest::recordPlatformCalls() {
    driver.options().adjust = [calls = _calls](Environment& environment) {
        // The original opener is captured before it is replaced, so other extensions still open as
        // before.
        environment.openExtension = [calls, open = environment.openExtension](const std::string& id) {
            const bool isOverheard = id.ends_with("quorvex") || id.ends_with("Social");
            return isOverheard ? Ref<ExtensionContext>(make<Eavesdropper>(calls)) : open(id);
        };
    };
    // The new opener takes effect on a fresh start, so a test calls this before it sets up
    // anything else. Calls made while starting are then discarded.
    playAgain();
    takeCalls();
}

} // namespace game
