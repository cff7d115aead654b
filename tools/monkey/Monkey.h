#pragma once

#include "drive/Driver.h"

#include <deque>
#include <random>
#include <set>

namespace drive {

/// A player without a plan: taps, double taps, drags, back keys, focus changes, waits and restarts, mostly aimed at
/// things that can be tapped so that it gets everywhere. Now and then it checks that it can still get home.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed, bool traces);

    /// Throws `Failure` at a logged fault, a negative holding, or a state that cannot be left.
    void play(int inputs);

    /// The classes of the screens and windows that it has been in.
    const std::set<std::string>& reached() const { return _reached; }
    const std::deque<std::string>& lastInputs() const { return _lastInputs; }

private:
    void act();
    void tapSomething(bool buttonsOnly);
    void tapAt(rt::Point point, std::string_view what);
    void visitBuilding();
    void pressBack();
    void restart();
    void enterGame();
    bool followArrow();
    std::optional<Sighting> pickTarget(bool buttonsOnly);

    void check();
    void checkTutorialMoves();
    void goHome();

    void note(std::string input);
    int below(int count) { return static_cast<int>(_random() % count); }
    rt::Point anywhere();

    Driver& _driver;
    std::mt19937_64 _random;
    bool _traces;
    int _inputs = 0;
    std::string _tutorialStep;
    int _tutorialStepSince = 0;
    std::set<std::string> _reached;
    std::deque<std::string> _lastInputs;
};

} // namespace drive
