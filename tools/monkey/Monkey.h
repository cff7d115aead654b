#pragma once

#include "drive/Driver.h"

#include <deque>
#include <map>
#include <random>
#include <set>

namespace drive {

/// A player without a plan: taps, double taps, drags, back keys, focus changes, waits and restarts, mostly aimed at
/// things that can be tapped so that it gets everywhere. Now and then it checks that it can still get home.
class Monkey {
public:
    /// One that keeps its profile never adds another nor deletes it.
    Monkey(Driver& driver, std::uint64_t seed, bool traces, bool keepsProfile);

    /// Throws `Failure` at a logged fault, a negative holding, or a state that cannot be left.
    void play(int inputs);

    enum class Reach { Screen, MenuWindow, Popup, Tutorial };
    /// The screens, start menu windows and popups that it has been in, by class; the tutorials it has been through.
    const std::map<Reach, std::set<std::string>>& reached() const { return _reached; }
    /// The screens and start menu windows that every long enough run should reach, less those reached.
    std::vector<std::string> missed() const;
    const std::deque<std::string>& lastInputs() const { return _lastInputs; }

private:
    void act();
    /// Now and then it goes where a player would from the screen it is on: to sea, into a scene, to the mini-games or
    /// along the start menu's buttons. False when there is no such way from here.
    int chanceOfTheWay() const;
    bool takeTheWay();
    bool pressMenuButton();
    bool turnDownLeavingTheProfile();
    bool openSeaChart();
    bool goToMiniGames();
    bool sailSomewhere();
    bool enterAScene();
    /// Lets the game run on, untouched, while that holds, up to a limit.
    void watchWhile(const std::function<bool()>& condition);

    void tapSomething(bool buttonsOnly);
    void tapAt(rt::Point point, std::string_view what);
    void visitBuilding();
    void pressBack();
    void restart();
    void enterGame();
    bool followArrow();
    std::optional<Sighting> pickTarget(bool buttonsOnly);

    void check();
    void noteWhereItIs();
    void checkTutorialMoves();
    void goHome();

    void note(std::string input);
    int below(int count) { return static_cast<int>(_random() % count); }
    rt::Point anywhere();

    Driver& _driver;
    std::mt19937_64 _random;
    bool _traces;
    bool _keepsProfile;
    int _inputs = 0;
    std::string _tutorialStep;
    int _tutorialStepSince = 0;
    std::map<Reach, std::set<std::string>> _reached;
    std::deque<std::string> _lastInputs;
};

} // namespace drive
