// What each step does when it starts: its locks, and where it points.

#include "game/core/Core.h"
#include "game/hud/HUD.h"
#include "game/hud/Icon.h"
#include "game/hud/IconsPanel.h"
#include "game/island/ClickAction.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObject.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/objects/views/Drop.h"
#include "game/objects/views/DropManager.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/SavedProgress.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/market/MarketWindow.h"

namespace game {
namespace {

// This point and the other AT_ offsets below are added to a base position, while TEXT_LINE is
// handed to showTextLine as it stands.
constexpr Point TEXT_LINE{640, 100};
constexpr Point AT_AVATAR{8, 0};
constexpr GridPoint TUTORIAL_TREE{41, 8};
constexpr Point AT_TREE{0, -20};
constexpr Point AT_RUINED_SHIPYARD{60, 20};
constexpr Point AT_REPAIRED_SHIPYARD{150, 50};
/// The camera looks above the shipyard, so that its tall tooltip opens clear of the top panel.
constexpr double SHIPYARD_HEADROOM = 110;
constexpr MarketWindow::Place HOUSE_IN_MARKET{1, 3, 0};
constexpr double GLIDE_TIME = 2;
constexpr double SOLID_REACH = 10;
constexpr double RETRY_TIME = 0.1;

// A spot passes only if it and the four points 10 away from it, left, right, above and below, are
// all solid, so a tap that misses by a little still lands on the picture. Diagonals are not
// tested.
bool isSolidAround(const GameObjectSprite& view, Point point) {
    constexpr Point REACH[] = {{0, 0}, {-SOLID_REACH, 0}, {SOLID_REACH, 0}, {0, -SOLID_REACH}, {0, SOLID_REACH}};
    return std::ranges::all_of(REACH, [&](Point by) { return view.isSolidAt(point + by); });
}

/// The island point to aim at for an object: the middle of its picture, moved by `offset`. Taps follow the pixels and
/// a palm is mostly air, so the nearest solid spot stands in for an empty one.
Point centreOf(const GameObjectSprite& view, Point offset = {}) {
    const Image& picture = view.contentBitmapData();
    // The offset shifts the spot wished for, not the result, so the search still ends on solid
    // pixels where it finds them. A picture of 100 by 80 with AT_TREE asks for {50, 20}.
    const Point wanted = Point{picture.width() / 2.0, picture.height() / 2.0} + offset;
    std::optional<Point> best;
    // The grid has a step of 5, and distance is compared first, so the pixel probe runs only for
    // spots that would improve on the best. Where nothing passes, `best` stays empty and the
    // wished spot is used.
    for (double y = 0; y < picture.height(); y += SOLID_REACH / 2)
        for (double x = 0; x < picture.width(); x += SOLID_REACH / 2)
            if ((!best || distance({x, y}, wanted) < distance(*best, wanted)) && isSolidAround(view, {x, y}))
                best = Point{x, y};
    // Turns picture coordinates into island ones, and needs the object to stand on a sector
    // already.
    return view.sector()->worldPosition() + view.contentBitmap()->xy() + best.value_or(wanted);
}

/// The find with that id, or else the first on the island.
GameObjectSprite* findOnIsland(const std::string& id) {
    const auto finds = currentIsland()->activeSpecialItemsVector();
    for (const auto& view : finds)
        if (view->gameObject()->objectName() == id)
            return view;
    return finds.empty() ? nullptr : finds.front().get();
}

/// Whether the shipyard's quest lacks nothing but the repair itself.
bool areMaterialsGathered() {
    const Quest* quest = QuestsManager::qm() ? QuestsManager::qm()->currentLineQuest() : nullptr;
    // With a limit of 3 tasks, 2 finished are enough. When another quest leads the line, or none
    // does, the record of finished quests answers instead.
    if (quest && quest->id() == "lq_3")
        return quest->tasksFinished() >= quest->tasksLimit() - 1;
    return bool(SavedProgress::finishedQuest("lq_3"));
}

void offerHouse() {
    MarketWindow* market = GameManager::instance().market();
    if (!market)
        return;
    market->setAvailableItem("bp1_3x3");
    market->changeBookmark(HOUSE_IN_MARKET.bookmark, HOUSE_IN_MARKET.subBookmark, HOUSE_IN_MARKET.page);
    market->setArrowToItem("bp1_3x3");
}

} // namespace

// Picks a handler by the running tutorial and lets it match the step's name. Whatever is none of
// the four named tutorials goes to the shipyard handler, and a step name that the handler does not
// know passes without any action.
void TutorialManager::runStepActions() {
    const std::string step = currentStep().attr("name");
    if (isTutorialActive("start"))
        startWakingStep(step);
    else if (isTutorialActive("cutTree"))
        startChoppingStep(step);
    else if (isTutorialActive("hammer"))
        startBuildingStep(step);
    else if (isTutorialActive("ho"))
        startVoyageStep(step);
    else
        startShipyardStep(step);
}

// Both locks set at action_on_player are lifted at starter_03, so the two branches must change
// together.
void TutorialManager::startWakingStep(const std::string& step) {
    if (step == "action_on_player") {
        setArrowPosition(currentIsland()->playerObject()->position() + AT_AVATAR);
        blockPlayer();
        blockMovingGameScene();
        showTextLine(TEXT_LINE, "start_tutorial");
    } else if (step == "starter_03") {
        throwFirstGifts();
        unlockMovingGameScene();
        unlockPlayer();
    } else if (step == "special_item_1") {
        pointAtSpecialItem("si_goldchest_1", false);
    } else if (step == "special_item_2") {
        pointAtSpecialItem("si_axe_1", false);
    }
}

void TutorialManager::startChoppingStep(const std::string& step) {
    if (step == "menu_inventor") {
        pointAtMenuButton("inv");
        blockPlayer();
    } else if (step == "inventor_window") {
        unlockPlayer();
        currentHud()->changeButtonsState(false);
        currentHud()->slideHideMenu();
    } else if (step == "cut_tree") {
        pointAtTree();
    }
}

void TutorialManager::startBuildingStep(const std::string& step) {
    if (step == "open_quest") {
        blockPlayer();
        blockMovingGameScene();
        pointAtQuestIcon(0);
        setHarbourSelectable(false);
    } else if (step == "quest_window") {
        unlockPlayer();
        unlockMovingGameScene();
    } else if (step == "menu_market") {
        pointAtMenuButton("mar");
        blockPlayer();
        // The listener is added while the player is still on the way to the market, so that a
        // quick load is not missed.
        addListener(TutorialEvent::TUTORIAL_MARKET_LOADED, this, &TutorialManager::onMarketLoaded);
    } else if (step == "market_window_1") {
        unlockPlayer();
        currentHud()->changeButtonsState(false);
    } else if (step == "market_window_2") {
        offerHouse();
    } else if (step == "si_woodplank_1") {
        // The step is named after the item it points at, so its name serves as the id.
        pointAtSpecialItem(step, true);
    } else if (step == "tasks" && areMaterialsGathered()) {
        // The quest reports this only once, and an eager player has got there before the step began.
        nextStep();
    }
}

// pointAtShipyard blocks the player at shipyard_1 and shipyard_2; the branches for si_woodplank_2
// and wait_for_ship lift that block again.
void TutorialManager::startShipyardStep(const std::string& step) {
    if (step == "shipyard_1") {
        pointAtShipyard(AT_RUINED_SHIPYARD);
    } else if (step == "si_woodplank_2") {
        setHarbourSelectable(false);
        unlockPlayer();
        unlockMovingGameScene();
        pointAtSpecialItem(step, true);
    } else if (step == "shipyard_2") {
        pointAtShipyard(AT_REPAIRED_SHIPYARD);
    } else if (step == "wait_for_ship") {
        unlockPlayer();
    }
}

void TutorialManager::startVoyageStep(const std::string& step) {
    if (step == "menu_map") {
        pointAtMenuButton("map");
    } else if (step == "ho_start") {
        hideTutorialArrow();
    } else if (step == "end") {
        PopupManager::instance().addShareWindow(Constants::SHARE_SOURCE_TUTORIAL_END);
        // Nothing more is asked of the player, so the step ends itself without waiting for the
        // share window to close.
        nextStep();
    }
}

void TutorialManager::setHarbourSelectable(bool selectable) {
    const GameScene* island = currentIsland();
    for (GameObjectSprite* view : {island->shipyardObject(), island->shipObject()})
        if (view)
            view->setSelectable(selectable ? 1 : GameObject::NEVER_SELECTABLE);
}

// Removing itself first makes the listener serve a single load. The arrow is set only if the
// tutorial has already moved on to market_window_1; a market that loads at another step is just
// logged.
void TutorialManager::onMarketLoaded() {
    removeListener(TutorialEvent::TUTORIAL_MARKET_LOADED, this, &TutorialManager::onMarketLoaded);
    MarketWindow* market = GameManager::instance().market();
    if (market && isTaskOfTutorialActive("hammer", "market_window_1"))
        market->setArrowToItem("item_hammer_1");
    else
        log::debug(3, "wrong market tutorial dispatch");
}

// The gifts must be dropped before the layer is read. The arrow goes to the drop's landing point,
// not to where it is now, and is left as it was if the layer's first child is no Drop.
void TutorialManager::throwFirstGifts() {
    const GameScene* island = currentIsland();
    DropManager::dropGroup(island->playerObject(), "player_gives_tut");
    if (const Drop* drop = as<Drop>(island->dropLayer()->childAt(0)))
        setArrowPosition(drop->landing());
}

void TutorialManager::pointAtMenuButton(const std::string& name) {
    HUD* hud = currentHud();
    hud->activateButton({name});
    hud->slideShowMenu();
    hud->setArrowToButton(name);
}

void TutorialManager::setArrowToObject(const GameObjectSprite& view) {
    setArrowPosition(centreOf(view));
}

void TutorialManager::pointAndGlideTo(Point point) {
    setArrowPosition(point);
    currentIsland()->moveCameraTo(point.x, point.y, GLIDE_TIME);
}

// Aims from the sector of the shipyard's control object by a fixed offset, without a search for
// solid pixels. For a target at y 500 the camera goes to y 390 while the arrow stays at 500. The
// shipyard must already be on the island.
void TutorialManager::pointAtShipyard(Point offset) {
    // Work that started later would close the shipyard's tooltip, which a blocked player cannot open again.
    currentIsland()->clikcAction()->breakActionsQueue();
    const GameObjectSprite* gate = currentIsland()->shipyardObject()->gameObject()->controlObject();
    const Point target = gate->sector()->worldPosition() + offset;
    setArrowPosition(target);
    currentIsland()->moveCameraTo(target.x, target.y - SHIPYARD_HEADROOM, GLIDE_TIME);
    blockPlayer();
}

// The item may not be on the island yet, so a failed attempt schedules another 0.1 later, until
// there is one with a sector. The id is captured by value because the caller's string may be gone
// by then.
void TutorialManager::pointAtSpecialItem(const std::string& id, bool withCamera) {
    const GameObjectSprite* view = findOnIsland(id);
    if (!view || !view->sector())
        retryPointing([this, id, withCamera] { pointAtSpecialItem(id, withCamera); });
    else if (withCamera)
        pointAndGlideTo(centreOf(*view));
    else
        setArrowToObject(*view);
}

void TutorialManager::pointAtTree() {
    if (const GameObjectSprite* tree = currentIsland()->getSector(TUTORIAL_TREE)->object())
        pointAndGlideTo(centreOf(*tree, AT_TREE));
    else
        retryPointing([this] { pointAtTree(); });
}

void TutorialManager::pointAtQuestIcon(int index) {
    const IconsPanel& column = IconsPanel::leftPanel();
    if (index >= std::ssize(column.iconsArray())) {
        retryPointing([this, index] { pointAtQuestIcon(index); });
        return;
    }
    const Ref<Icon> icon = column.iconsArray()[index];
    // The icon gives up its own arrow and its first-click state, so that the tutorial's arrow
    // alone marks it.
    icon->setFirstClick(false);
    icon->deleteArrow();
    setArrowPosition(column.getIconPosition(index), 1, 1);
}

// Hides the arrow so that it does not linger on the last target while there is nothing to point
// at.
void TutorialManager::retryPointing(std::function<void()> attempt) {
    hideTutorialArrow();
    _pointingRetry = after(this, RETRY_TIME, std::move(attempt));
}

} // namespace game
