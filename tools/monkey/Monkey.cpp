/*
 * Plays the game with random inputs from a seeded source and throws a Failure when something
 * breaks. Each round makes one action and then one check; the action may note several inputs, and
 * the noted inputs are what every limit counts. Some actions tap blindly, others follow a known
 * way to a screen. The check restarts a game that has ended, fails on logged faults or negative
 * holdings, and records what is showing, which is compared at the end with the list of what a run
 * ought to reach. At intervals the run must also get back to the island or, during a tutorial,
 * show that the tutorial moves on.
 */
#include "monkey/Monkey.h"

#include "game/adventure/chart/GameMapIsland.h"
#include "game/adventure/maps/AdventureScene.h"
#include "game/adventure/maps/hoIcon.h"
#include "game/adventure/maps/hoPanel.h"
#include "game/adventure/scenes/BaseScene.h"
#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/menu/Menu.h"
#include "game/menu/MenuWindow.h"
#include "game/objects/buildings/GameMiniGameBuilding.h"
#include "game/objects/countdowns/FeedingAction.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"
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
/// Long enough for the ship to cross the chart, or for the avatar to walk across the island and work.
constexpr double MOST_SECONDS_TO_ARRIVE = 40;
constexpr double GLANCE_SECONDS = 0.5;

/// The buttons of the start menu's main window, and a door of its own to the profile list, which no control opens.
constexpr std::array MENU_BUTTONS{"btn_play_game", "btn_credits", "btn_support", "btn_help",
                                  "btn_more",      "btn_privacy", "btn_news",    ""};

/// What a run ought to reach, given the inputs, beside whatever popups it finds. The first start's name entry is only
/// seen from a new profile, and the tutorial's scene only there.
const std::map<Monkey::Reach, std::vector<std::string_view>> EVERYWHERE{
    {Monkey::Reach::Screen,
     {"GameScene", "GameMap", "Map_1", "Map_2", "Map_3", "Map_4", "Map_5", "Map_6", "MinigameMap_1", "HOIsland@Map_1",
      "HOIsland@Map_2", "FDIsland@Map_3", "HOIsland@Map_4", "FDIsland@Map_5", "HOIsland@Map_6", "EmptyBook",
      "MiniGame_0_0", "MiniGame_0_1"}},
    {Monkey::Reach::MenuWindow,
     {"MainWindow", "WelcomeWindow", "CreditsWindow", "ExitWindow", "InformationWindow", "NewsWindow", "ChangeWindow",
      "ChangePlayerWindow", "DeletePlayerWindow"}},
};

// Takes the last part of the demangled dynamic type, so game::GameMap gives "GameMap". The
// demangler allocates its result with malloc, hence the deleter that calls free.
std::string classOf(const Object& object) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return split(name.get(), "::").back();
}

/// What a player would call it: a map by its number, a scene with its map. Empty for the loading overlay.
std::string screenName(const DisplayObject& screen) {
    // Map ids count from 0, so id 2 becomes "Map_3". A class derived from AdventureScene keeps its
    // own class name.
    const std::string name = classOf(screen);
    if (const auto* map = as<const AdventureScene>(&screen); map && name == "AdventureScene")
        return fmt::format("Map_{}", map->mapId() + 1);
    if (const auto* scene = as<const BaseScene>(&screen); scene && scene->gameType() == Constants::HOFD_GAME_TYPE)
        return fmt::format("{}@Map_{}", name, scene->mapId() + 1);
    return name == "Sprite" || name == "GameLoader" ? "" : name;
}

/// Everything of that kind that shows under `root`.
template <class T>
void collect(DisplayObject& root, std::vector<T*>& found) {
    // A hidden object ends the walk for everything below it. Opacity and clipping are not looked
    // at here.
    if (!root.visible())
        return;
    if (auto* thing = as<T>(&root))
        found.push_back(thing);
    if (const auto* sprite = as<Sprite>(&root))
        for (const auto& child : sprite->children())
            collect(*child, found);
}

template <class T>
std::vector<T*> allShowing(DisplayObject& root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

/// Whether a tap at its middle would reach it, or something in it.
bool isReachable(const DisplayObject& object) {
    const Point middle = object.globalBounds().center();
    if (!Rect{0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()}.contains(middle))
        return false;
    const DisplayObject* target = stage().targetAt(middle);
    const auto* sprite = as<const Sprite>(&object);
    const auto* targetSprite = as<const Sprite>(target);
    // A hit on a part of the object or on a container around it counts as well. The stage is ruled
    // out because it contains everything, so a tap on bare ground would otherwise reach any
    // object.
    return target && target != &stage() &&
           (target == &object || (sprite && sprite->contains(target)) ||
            (targetSprite && targetSprite->contains(&object)));
}

// Reads the squares of the saved unique buildings and returns the first on which the island really
// has a mini-game building. It needs a current island.
std::optional<GridPoint> miniGameSquare() {
    for (const Xml& entry : SaveManager::inventor()->objects().child("unique").children("building"))
        if (const GridPoint place = InventorBuffor::squareOf(entry);
            as<GameMiniGameBuilding>(currentIsland()->getObject(place)))
            return place;
    return std::nullopt;
}

// Climbs the parents until a button turns up, so the caption or picture inside a button counts;
// running out of parents gives false.
bool isOnButton(const DisplayObject* object) {
    return object && (as<const Button>(object) || isOnButton(object->parent()));
}

// Tests the middle of the part that shows, not of the whole object as the other overload does, so
// a half-clipped picture can still be reached.
bool isReachable(const Sighting& thing) {
    const auto* target = as<Sprite>(stage().targetAt(thing.box.center()));
    return target && target != &stage() && target->contains(thing.object);
}

// Gives "tutorial/step" for the first step that is under way, or an empty string when there is
// none.
std::string tutorialStep() {
    for (const Xml& tutorial : dataFile("tutorial.xml").children())
        for (const Xml& step : tutorial.children())
            if (TutorialManager::atStep(tutorial.attr("name"), step.attr("name")))
                return tutorial.attr("name") + "/" + step.attr("name");
    return {};
}

/// On the island, with nothing in the way of playing.
bool isHome() {
    // The last condition catches whatever covers the island without being a queued popup: the
    // point 40% across and 60% down, (400, 360) on a stage of 1000 by 600, must hit something on
    // the island.
    const GameScene* island = currentIsland();
    return island && island->gameCreated() && island->isOnStage() && PopupManager::instance().isEmptyQueue() &&
           !island->tempObject() && !island->blockPlayer() && !island->blockMoving() && !ClickAction::isAction() &&
           island->contains(stage().targetAt({stage().stageWidth() * 0.4, stage().stageHeight() * 0.6}));
}

} // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, bool traces, bool keepsProfile)
    : _driver(driver), _random(seed), _traces(traces), _keepsProfile(keepsProfile) {}

// The next homecoming is counted from the end of the last: if the trip begun at input 400 ends at
// 520, the next is due at 920. The total may overshoot, since an action is not cut short.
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
    // Comes before any draw, because a random tap could confirm the question instead.
    if (turnDownLeavingTheProfile())
        return;
    // Each chance applies just to the rounds that the tests above let through, and a way that
    // proves closed falls through to the next. Adding or reordering draws changes what a given
    // seed plays.
    if (below(3) == 0 && followArrow())
        return;
    if (below(chanceOfTheWay()) == 0 && takeTheWay())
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
    // Takes each weight off the roll in turn, and the first to bring it below zero wins. A roll of
    // 700 becomes 370 and then -30, which picks the second branch. The weights add up to 999,
    // leaving one roll in a thousand for the restart.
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
        // Half the distance between two random points, so less than half the stage each way; the
        // end may lie outside the stage.
        _driver.drag(from, from + (anywhere() - anywhere()) * 0.5);
    } else if (share(15)) {
        note("wheel");
        _driver.wheel(anywhere(), below(9) - 4);
    } else if (share(20)) {
        pressBack();
    } else if (share(57)) {
        note("wait");
        // One wait in forty lasts 30 seconds, the others from 0 to 2.9.
        _driver.wait(below(40) == 0 ? 30 : below(30) / 10.0);
    } else if (share(7)) {
        // One absence in ten is drawn from -20000 to 179999 seconds, so it can be negative; the
        // others stay under 50 minutes.
        const int seconds = below(10) == 0 ? below(200000) - 20000 : below(3000);
        note(fmt::format("away {}", seconds));
        _driver.away(seconds);
    } else {
        restart();
    }
}

int Monkey::chanceOfTheWay() const {
    // Home has more to do than any other screen.
    if (displayLayers().menuLayer()->numChildren() > 0 ||
        GameManager::instance().currentScene() != Constants::GAME_SCENE_ON)
        return 5;
    return 20;
}

// False means that nothing was tapped, and the caller goes on to its other choices.
bool Monkey::takeTheWay() {
    if (GameManager::instance().gameLoader() || isTutorialRunning())
        return false;
    // Anything on the menu layer takes precedence over the scene.
    if (displayLayers().menuLayer()->numChildren() > 0)
        return pressMenuButton();
    switch (GameManager::instance().currentScene()) {
    case Constants::GAME_SCENE_ON:
        if (!isHome())
            return false;
        switch (below(5)) {
        case 0:
        case 1: return openSeaChart();
        case 2:
        case 3: return goToMiniGames();
        default: pressBack(); return true;
        }
    case Constants::GAME_MAP_ON: return sailSomewhere();
    case Constants::ADVENTURE_SCENE_ON: return enterAScene();
    default: return false;
    }
}

bool Monkey::pressMenuButton() {
    Menu* menu = Main::instance().menu();
    const std::string_view button = MENU_BUTTONS[below(MENU_BUTTONS.size())];
    if (!button.empty()) {
        if (!_driver.sees(button))
            return false;
        tapAt(_driver.boxOf(button).center(), button);
        return true;
    }
    // The empty name stands for the profile list. It is opened just from a menu that has its main
    // window and not yet the list.
    if (!menu || !menu->window(Menu::Slot::Main) || menu->window(Menu::Slot::PlayerList))
        return false;
    note("the profile list");
    menu->createChangeWindow();
    _driver.wait(MenuWindow::MOTION_TIME);
    return true;
}

/// With the late profile there is only one, and the run is to stay with it.
bool Monkey::turnDownLeavingTheProfile() {
    const Menu* menu = Main::instance().menu();
    // Uses the menu without a null test, so the condition below has to test it first.
    const auto asks = [menu](Menu::Slot slot) { return menu->window(slot) && menu->window(slot)->active(); };
    if (!_keepsProfile || !menu || !menu->isOnStage() ||
        (!asks(Menu::Slot::AddPlayer) && !asks(Menu::Slot::DeletePlayer)) || !_driver.sees("menu_not_ok"))
        return false;
    tapAt(_driver.boxOf("menu_not_ok").center(), "no");
    return true;
}

bool Monkey::openSeaChart() {
    HUD* hud = currentHud();
    Button* chart = hud ? hud->button("map") : nullptr;
    if (!chart)
        return false;
    // The button may be folded away behind its handle. Once the handle is tapped the answer is
    // true, even if the button stays out of reach, because an input has been made.
    if (!isReachable(*chart)) {
        Button* handle = hud->button("menuShow");
        if (!handle || !isReachable(*handle))
            return false;
        tapAt(handle->globalBounds().center(), "the HUD's menu");
        _driver.wait(0.6);
        if (!isReachable(*chart))
            return true;
    }
    tapAt(chart->globalBounds().center(), "the sea chart");
    return true;
}

/// Feeds the building first if it is hungry, else opens its tooltip and presses PLAY.
bool Monkey::goToMiniGames() {
    const std::optional<GridPoint> place = miniGameSquare();
    if (!place)
        return false;
    _driver.showSquare(place->i, place->j);
    // No null test is needed: this same cast on this square is what made miniGameSquare return it.
    const auto* building = as<GameMiniGameBuilding>(currentIsland()->getObject(*place));
    if (!isReachable(*building->parent()))
        return true;
    const Point door = building->parent()->globalBounds().center();
    if (building->feedingAction()->isHungry()) {
        // The first tap only selects, and then a player waits for the avatar to walk there and feed them.
        const ClickAction& clicks = *currentIsland()->clikcAction();
        // The second tap is made just when the first has queued nothing.
        for (int taps = 0; taps < 2 && _driver.running() && clicks.queueLength() == 0; ++taps)
            tapAt(door, "the mini-games, to feed them");
        // isHome comes first because it also makes sure that there is an island to ask. A popup
        // ends the watch too.
        watchWhile([] { return isHome() && currentIsland()->clikcAction()->queueLength() > 0; });
        return true;
    }
    tapAt(door, "the mini-games");
    _driver.wait(0.5);
    if (_driver.sees("btn_play"))
        tapAt(_driver.boxOf("btn_play").center(), "the mini-games' PLAY");
    return true;
}

bool Monkey::sailSomewhere() {
    std::vector<GameMapIsland*> islands = allShowing<GameMapIsland>(*displayLayers().mapLayer());
    // Covered islands go as well, so the draw below is among those that a tap would hit.
    std::erase_if(islands, [](const GameMapIsland* island) { return !island->discovered || !isReachable(*island); });
    if (islands.empty())
        return false;
    const GameMapIsland& island = *islands[below(static_cast<int>(islands.size()))];
    tapAt(island.globalBounds().center(), fmt::format("island {}", island.islandId()));
    // A player watches the ship sail.
    watchWhile([] {
        return GameManager::instance().currentScene() == Constants::GAME_MAP_ON &&
               PopupManager::instance().isEmptyQueue();
    });
    return true;
}

// Looks before each half second of waiting, at most 80 times. Running out of time is no failure;
// the caller simply carries on.
void Monkey::watchWhile(const std::function<bool()>& condition) {
    for (double waited = 0; waited < MOST_SECONDS_TO_ARRIVE && _driver.running() && condition();
         waited += GLANCE_SECONDS)
        _driver.wait(GLANCE_SECONDS);
}

// Icons and panels go into one list, so each door within reach is equally likely.
bool Monkey::enterAScene() {
    Sprite& layer = *displayLayers().adventureLayer();
    std::vector<DisplayObject*> doors;
    for (DisplayObject* icon : allShowing<hoIcon>(layer))
        doors.push_back(icon);
    for (DisplayObject* panel : allShowing<hoPanel>(layer))
        doors.push_back(panel);
    std::erase_if(doors, [](const DisplayObject* door) { return !isReachable(*door); });
    if (doors.empty())
        return false;
    tapAt(doors[below(static_cast<int>(doors.size()))]->globalBounds().center(), "a scene");
    _driver.wait(1);
    if (_driver.sees("btn_enter"))
        tapAt(_driver.boxOf("btn_enter").center(), "ENTER");
    return true;
}

// Falls back to a random point when nothing is within reach. One time in four the same point is
// tapped again, whatever lies there by then.
void Monkey::tapSomething(bool buttonsOnly) {
    const std::optional<Sighting> target = pickTarget(buttonsOnly);
    const Point point = target ? target->box.center() : anywhere();
    tapAt(point, target ? target->label : "anywhere");
    if (below(4) == 0 && _driver.running())
        tapAt(point, "again");
}

/// Unlike the driver's own taps these come at any pace, down to none at all between two.
void Monkey::tapAt(Point point, std::string_view what) {
    // Noted before the input is sent, so that the trace ends with the input that brought the game
    // down.
    note(fmt::format("tap {:.0f} {:.0f} ({})", point.x, point.y, what));
    stage().movePointer(point);
    stage().press(point);
    // The press lasts 0 to 3 refreshes, and the game may end during it, which is why the release
    // is conditional.
    _driver.wait(below(4) / Driver::REFRESHES_PER_SECOND);
    if (_driver.running())
        stage().release(point);
    // The pause is 0 to 7 refreshes, or for one tap in three 0 to 44.
    _driver.wait(below(below(3) == 0 ? 45 : 8) / Driver::REFRESHES_PER_SECOND);
}

// Draws the type first and then a square of that type, so a type with one square is as likely as
// one with two hundred. The squares come from the map's data file, not from the island as it
// stands now.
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
    // Aims 40 units above the square's own position, to hit what stands on it.
    tapAt(foot - Point{0, 40}, "a building");
}

void Monkey::pressBack() {
    note("key back");
    stage().pressKey(Key::Back);
    _driver.wait(below(30) / Driver::REFRESHES_PER_SECOND);
}

// The clock moves forward by up to 39999 seconds, about eleven hours, while the game is down.
// Raising the seed by one gives the new start a different seed and still keeps the whole run
// repeatable.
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
    // Focus means that a text field is waiting for input. One entry in four has markup signs and a
    // letter outside ASCII, and one in three ends with Backspace instead of Enter, which leaves it
    // unconfirmed.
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
            // Takes the arrow's position in its layer as a stage point, which holds as long as the
            // layer is neither moved nor scaled.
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
        // Draws without putting back: the pick is swapped to the end and removed if it is out of
        // reach. Every reachable thing is thus equally likely, and hit tests are made just until
        // one succeeds.
        std::swap(things[below(static_cast<int>(things.size()))], things.back());
        if (isReachable(things.back()))
            return things.back();
        things.pop_back();
    }
    return std::nullopt;
}

void Monkey::check() {
    // An ended game is no failure, but the checks below need a running one.
    if (!_driver.running())
        restart();
    if (const std::vector<std::string> faults = _driver.takeFaults(); !faults.empty())
        throw Failure("fault: " + faults.front());

    if (const Player* player = currentPlayer()) {
        const PlayerValues& has = player->values();
        // The smallest holding speaks for all of them.
        if (std::min({has.gold, has.wood, has.stone, has.energy, has.food, has.experience, Player::money()}) < 0)
            throw Failure("a holding is negative");
    }

    noteWhereItIs();
}

// Looks once after each action, so a screen that came and went within a single action is not
// recorded.
void Monkey::noteWhereItIs() {
    const Layers& layers = displayLayers();
    for (const Sprite* layer : {layers.gameLayer(), layers.adventureLayer(), layers.mapLayer()})
        for (const auto& screen : layer->children())
            if (const std::string name = screenName(*screen); !name.empty())
                _reached[Reach::Screen].insert(name);
    for (const auto& popup : layers.popupLayer()->children())
        if (popup->visible())
            _reached[Reach::Popup].insert(classOf(*popup));

    const Menu* menu = Main::instance().menu();
    if (!menu || !menu->isOnStage())
        return;
    // Relies on Information being the last slot; a slot added after it would be passed over.
    for (int slot = 0; slot <= static_cast<int>(Menu::Slot::Information); ++slot)
        if (const MenuWindow* window = menu->window(static_cast<Menu::Slot>(slot)))
            _reached[Reach::MenuWindow].insert(classOf(*window));
}

// Popups and tutorials are recorded but not listed as expected, so they do not appear here. The
// test for the kind must come first, since at() throws for a kind that has no entry.
std::vector<std::string> Monkey::missed() const {
    std::vector<std::string> missed;
    for (const auto& [kind, names] : EVERYWHERE)
        for (const std::string_view name : names)
            if (!_reached.contains(kind) || !_reached.at(kind).contains(std::string(name)))
                missed.emplace_back(name);
    return missed;
}

// A step is timed from the homecoming that first saw it, not from its real start. As this runs at
// homecomings, a stuck step is reported some hundreds of inputs after the limit.
void Monkey::checkTutorialMoves() {
    if (const std::string step = tutorialStep(); step != _tutorialStep) {
        _tutorialStep = step;
        _tutorialStepSince = _inputs;
        _reached[Reach::Tutorial].insert(split(step, "/").front());
    } else if (_inputs - _tutorialStepSince > MOST_INPUTS_IN_ONE_STEP) {
        throw Failure("the tutorial is stuck at " + step);
    }
}

/// Without the restarts and focus changes that would cure almost anything.
void Monkey::goHome() {
    // Each round notes at least one input, so the limit is sure to end the loop, and the check
    // after each round still catches faults on the way.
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

    // Being home is not enough, as clicks may still be queued. Losing home, for instance to a
    // popup, ends the wait too.
    const auto isDone = [] { return currentIsland()->clikcAction()->queueLength() == 0 || !isHome(); };
    _driver.waitUntil(isDone, "the avatar to start on its queue", 180);
}

// The one place where inputs are counted, so an action that skips it would escape every limit. The
// last 40 are kept.
void Monkey::note(std::string input) {
    _lastInputs.push_back(fmt::format("{}: {}", ++_inputs, input));
    if (_traces)
        fmt::print(stderr, "{}\n", _lastInputs.back());
    if (_lastInputs.size() > REMEMBERED_INPUTS)
        _lastInputs.pop_front();
}

// Whole coordinates from 0 to one less than the stage's size, so the point lies on the stage.
Point Monkey::anywhere() {
    return {1.0 * below(stage().stageWidth()), 1.0 * below(stage().stageHeight())};
}

} // namespace drive
