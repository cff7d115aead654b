#include "monkey/Monkey.h"

#include "game/core/Core.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialArrow.h"
#include "game/quests/tutorial/TutorialManager.h"

#include <cxxabi.h>

namespace drive {

using namespace game;

namespace {

constexpr std::size_t REMEMBERED_INPUTS = 40;
constexpr int INPUTS_BETWEEN_HOMECOMINGS = 400;
constexpr int MOST_INPUTS_TO_GET_HOME = 1500;
constexpr int MOST_INPUTS_IN_ONE_STEP = 20000;
constexpr double SPLASH_SECONDS = 7;

std::string classOf(const Object& object) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return split(name.get(), "::").back();
}

bool isOnButton(const DisplayObject* object) {
    return object && (as<const Button>(object) || isOnButton(object->parent()));
}

bool isReachable(const Sighting& thing) {
    const auto* target = as<Sprite>(stage().targetAt(thing.box.center()));
    return target && target != &stage() && target->contains(thing.object);
}

std::string tutorialStep() {
    for (const Xml& tutorial : dataFile("tutorial.xml").children())
        for (const Xml& step : tutorial.children())
            if (TutorialManager::atStep(tutorial.attr("name"), step.attr("name")))
                return tutorial.attr("name") + "/" + step.attr("name");
    return {};
}

/// On the island, with nothing in the way of playing.
bool isHome() {
    const GameScene* island = currentIsland();
    return island && island->gameCreated() && island->isOnStage() && PopupManager::instance().isEmptyQueue() &&
           !island->tempObject() && !island->blockPlayer() && !island->blockMoving() && !ClickAction::isAction() &&
           island->contains(stage().targetAt({stage().stageWidth() * 0.4, stage().stageHeight() * 0.6}));
}

} // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, bool traces) : _driver(driver), _random(seed), _traces(traces) {}

void Monkey::play(int inputs) {
    for (int homecoming = INPUTS_BETWEEN_HOMECOMINGS; _inputs < inputs;) {
        act();
        check();
        if (_inputs >= homecoming) {
            isTutorialRunning() ? checkTutorialMoves() : goHome();
            homecoming = _inputs + INPUTS_BETWEEN_HOMECOMINGS;
        }
    }
}

void Monkey::act() {
    if (below(3) == 0 && followArrow())
        return;
    if (below(4) == 0 && displayLayers().menuLayer()->numChildren() > 0)
        return enterGame();
    // A scene has few buttons, and most of them lead out of it.
    if (below(8) > 0 && GameManager::instance().currentScene() == Constants::HOFD_SCENE_ON)
        return tapSomething(false);
    if (below(25) == 0 && isHome() && !isTutorialRunning())
        return visitBuilding();

    // In a thousand.
    int roll = below(1000);
    const auto share = [&roll](int weight) { return (roll -= weight) < 0; };
    if (share(330)) {
        tapSomething(true);
    } else if (share(400)) {
        tapSomething(false);
    } else if (share(100)) {
        tapAt(anywhere(), "anywhere");
    } else if (share(70)) {
        note("drag");
        const Point from = anywhere();
        _driver.drag(from, from + (anywhere() - anywhere()) * 0.5);
    } else if (share(15)) {
        note("wheel");
        _driver.wheel(anywhere(), below(9) - 4);
    } else if (share(20)) {
        pressBack();
    } else if (share(57)) {
        note("wait");
        _driver.wait(below(40) == 0 ? 30 : below(30) / 10.0);
    } else if (share(7)) {
        const int seconds = below(10) == 0 ? below(200000) - 20000 : below(3000);
        note(fmt::format("away {}", seconds));
        _driver.away(seconds);
    } else {
        restart();
    }
}

void Monkey::tapSomething(bool buttonsOnly) {
    const std::optional<Sighting> target = pickTarget(buttonsOnly);
    const Point point = target ? target->box.center() : anywhere();
    tapAt(point, target ? target->label : "anywhere");
    if (below(4) == 0 && _driver.running())
        tapAt(point, "again");
}

/// Unlike the driver's own taps these come at any pace, down to none at all between two.
void Monkey::tapAt(Point point, std::string_view what) {
    note(fmt::format("tap {:.0f} {:.0f} ({})", point.x, point.y, what));
    stage().movePointer(point);
    stage().press(point);
    _driver.wait(below(4) / Driver::REFRESHES_PER_SECOND);
    if (_driver.running())
        stage().release(point);
    _driver.wait(below(below(3) == 0 ? 45 : 8) / Driver::REFRESHES_PER_SECOND);
}

void Monkey::visitBuilding() {
    std::map<std::string, std::vector<GridPoint>> byType;
    for (const Xml& row : dataFile("worldMap.xml").children())
        if (row.intAttr("state") != 0)
            byType[row.attr("fgType")].push_back({row.intAttr("i"), row.intAttr("j")});
    if (byType.empty())
        return pressBack();

    const std::vector<GridPoint>& places = std::next(byType.begin(), below(static_cast<int>(byType.size())))->second;
    const GridPoint place = places[below(static_cast<int>(places.size()))];
    _driver.showSquare(place.i, place.j);
    const Point foot = currentIsland()->localToGlobal(currentIsland()->getSector(place)->worldPosition());
    tapAt(foot - Point{0, 40}, "a building");
}

void Monkey::pressBack() {
    note("key back");
    stage().pressKey(Key::Back);
    _driver.wait(below(30) / Driver::REFRESHES_PER_SECOND);
}

void Monkey::restart() {
    const bool killed = below(3) == 0;
    note(killed ? "kill" : "restart");
    killed ? _driver.kill() : _driver.close();
    _driver.shiftWallClock(below(40000));
    ++_driver.options().seed;
    _driver.start();
    _driver.wait(SPLASH_SECONDS);
}

void Monkey::enterGame() {
    if (stage().focus()) {
        note("type");
        _driver.type(below(4) == 0 ? "<Ż/&" : "Jo");
        _driver.key(below(3) == 0 ? Key::Backspace : Key::Enter);
    } else if (_driver.sees("btn_play_game")) {
        tapAt(_driver.boxOf("btn_play_game").center(), "PLAY");
    } else {
        tapSomething(true);
    }
}

bool Monkey::followArrow() {
    for (const auto& overlay : displayLayers().tutorialLayer()->children()) {
        if (overlay->visible() && as<TutorialArrow>(overlay)) {
            tapAt(overlay->xy(), "the arrow");
            return true;
        }
    }
    return false;
}

std::optional<Sighting> Monkey::pickTarget(bool buttonsOnly) {
    std::vector<Sighting> things = lookAtStage();
    if (buttonsOnly)
        std::erase_if(things, [](const Sighting& thing) { return !isOnButton(thing.object); });
    while (!things.empty()) {
        std::swap(things[below(static_cast<int>(things.size()))], things.back());
        if (isReachable(things.back()))
            return things.back();
        things.pop_back();
    }
    return std::nullopt;
}

void Monkey::check() {
    if (!_driver.running())
        restart();
    if (const std::vector<std::string> faults = _driver.takeFaults(); !faults.empty())
        throw Failure("fault: " + faults.front());

    if (const Player* player = currentPlayer()) {
        const PlayerValues& has = player->values();
        if (std::min({has.gold, has.wood, has.stone, has.energy, has.food, has.experience, Player::money()}) < 0)
            throw Failure("a holding is negative");
    }

    const Layers& layers = displayLayers();
    for (const Sprite* layer : {layers.gameLayer(), layers.adventureLayer(), layers.mapLayer(), layers.popupLayer()})
        for (const auto& screen : layer->children())
            _reached.insert(classOf(*screen));
}

void Monkey::checkTutorialMoves() {
    if (const std::string step = tutorialStep(); step != _tutorialStep) {
        _tutorialStep = step;
        _tutorialStepSince = _inputs;
        _reached.insert("tutorial:" + split(step, "/").front());
    } else if (_inputs - _tutorialStepSince > MOST_INPUTS_IN_ONE_STEP) {
        throw Failure("the tutorial is stuck at " + step);
    }
}

/// Without the restarts and focus changes that would cure almost anything.
void Monkey::goHome() {
    for (const int start = _inputs; !isHome() && !isTutorialRunning(); check()) {
        if (_inputs - start > MOST_INPUTS_TO_GET_HOME)
            throw Failure("there is no way back to the island");
        if (displayLayers().menuLayer()->numChildren() > 0 && below(3) > 0)
            enterGame();
        else if (below(2) == 0)
            pressBack();
        else
            tapSomething(below(3) > 0);
        _driver.wait(0.6);
    }
    if (isTutorialRunning())
        return;

    const auto isDone = [] { return currentIsland()->clikcAction()->queueLength() == 0 || !isHome(); };
    _driver.waitUntil(isDone, "the avatar to start on its queue", 180);
}

void Monkey::note(std::string input) {
    _lastInputs.push_back(fmt::format("{}: {}", ++_inputs, input));
    if (_traces)
        fmt::print(stderr, "{}\n", _lastInputs.back());
    if (_lastInputs.size() > REMEMBERED_INPUTS)
        _lastInputs.pop_front();
}

Point Monkey::anywhere() {
    return {1.0 * below(stage().stageWidth()), 1.0 * below(stage().stageHeight())};
}

} // namespace drive
