/*
 * Announces a new level with a random picture, the level's number and a row of things that become
 * available. checkForItems picks those from the data files by level, and addUnlockedThings turns
 * them into tiles. Sound and tutorial overlays follow the window's active state and not its
 * construction: activate starts the fanfare and covers the overlays, and deactivate undoes both.
 */
#include "game/windows/rewards/LevelUpWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr char FANFARE[] = "level_up";
constexpr int PICTURE_COUNT = 16;

constexpr double MIDDLE = 390;
constexpr Point PICTURE{MIDDLE, 240};
constexpr Point TITLE{MIDDLE, 62};
constexpr Point NUMBER{MIDDLE, 240};
constexpr Point DETAILS{MIDDLE, 408};
constexpr Point CLOSE{746, 76};
constexpr double TILES_Y = 434;
constexpr double TILE_GAP = 19;
constexpr double TILE_MARGIN = 12;
constexpr Point SHARE{MIDDLE, 612};

std::deque<std::string> idsAtLevel(std::string_view file, int level) {
    std::deque<std::string> ids;
    for (const Xml& row : dataFile(file).findAll({}, "level", std::to_string(level)))
        ids.push_back(row.attr("id"));
    return ids;
}

} // namespace

LevelUpWindow::LevelUpWindow(int stageWidth, int stageHeight, int level)
    : GameWindow(stageWidth, stageHeight), _level(level) {}

void LevelUpWindow::setUp() {
    GameWindow::setUp();
    buildFrom("newLevelWindow", [this] { build(); });
}

std::vector<std::string> LevelUpWindow::checkForItems(int level) {
    // The order of the kinds is their order of preference: buildings whose id starts with "sb",
    // other buildings, items, decorations. The first two start empty because one file feeds both.
    std::array<std::deque<std::string>, 4> kinds{
        {{}, {}, idsAtLevel("Items.xml", level), idsAtLevel("Decors.xml", level)}};
    for (const std::string& id : idsAtLevel("Buildings.xml", level))
        kinds[id.starts_with("sb") ? 0 : 1].push_back(id);

    std::vector<std::string> chosen;
    // Takes one id of each kind per round, so a long list can't crowd out the others. With a limit
    // of 4 and lists of 3, 1, 0 and 2 ids, round 0 takes three and round 1 one more from the first
    // list. As many rounds as icons are allowed lets a single kind fill the row alone.
    for (int round = 0; round < Constants::LEVEL_UP_ICONS; ++round)
        for (const auto& ids : kinds)
            if (round < std::ssize(ids) && std::ssize(chosen) < Constants::LEVEL_UP_ICONS)
                chosen.push_back(ids[round]);
    return chosen;
}

void LevelUpWindow::build() {
    const std::string number = std::to_string(_level);
    addPicture("bg");
    // The pictures are numbered from 1, so the random value from 0 to 15 is moved up by one.
    addCentred(_content, _library.image(fmt::format("levelBg_{}", randomBelow(PICTURE_COUNT) + 1)), PICTURE);
    addCentred(_content, _library.image("levelFg"), PICTURE);
    addCentred(_content, _library.image("lvlUpTxt"), TITLE);
    addText(_content, number, "LEVEL_NUMBER", NUMBER);
    addText(_content, textOf("new_level_av"), "LEVEL_AV_DETAILS", DETAILS);
    addUnlockedThings();

    wire(addPushButton(_content, "btn_close", "gui", CLOSE), [this] {
        // The tutorial hears of the dismissal from this button; the share button reports nothing
        // to it.
        TutorialManager::report("cutTree", "level_window");
        close();
    });
    wire(addPushButton(_content, "btn_share", "gui", SHARE, textOf("btn_share"), "BTN_SHARE"),
         [this, number] { PopupManager::instance().addShareWindow(this, {number}); });
    placeContent(Fit::Design);
}

void LevelUpWindow::addUnlockedThings() {
    const auto ids = checkForItems(_level);
    const int count = static_cast<int>(ids.size());
    const double tileWidth = _library.image("itemBg").width();
    for (int i = 0; i < count; ++i) {
        // The row is centred for the number of tiles it really has, and each picture is fitted 12
        // inside its tile on every side. With nothing unlocked no tile is added.
        const auto tile = addPicture("itemBg", {centredInRow(i, count, tileWidth, TILE_GAP, MIDDLE), TILES_Y});
        addFitted(_content, imageOf(ids[i], "objects"), tile->boundsInParent().inflated(-TILE_MARGIN));
    }
}

void LevelUpWindow::activate() {
    GameWindow::activate();
    // The state is tested after the base call, so if the base did not make the window active there
    // is no fanfare and the overlays stay uncovered.
    if (!isActive())
        return;
    playEffect(FANFARE);
    TutorialManager::coverOverlays();
}

void LevelUpWindow::deactivate() {
    // Here the test comes before the base call, while the active state can still be seen. It keeps
    // a window that isn't active from uncovering overlays it doesn't hold.
    if (!isActive())
        return;
    GameWindow::deactivate();
    SoundManager::instance().stopSound(FANFARE);
    TutorialManager::uncoverOverlays();
}

} // namespace game
