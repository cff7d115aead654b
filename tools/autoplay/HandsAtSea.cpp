/*
 * Plays one adventure scene from its entry to the way back to the island. The scene is opened,
 * findOne and takePair tap until neither has anything left, the save record has to count one more
 * play, and then the screens go home. Both look up the top of the adventure layer afresh on each
 * call, so the kind of scene need not be passed along. They share the counter that steps through
 * PACE.
 */
#include "autoplay/Hands.h"

#include "game/adventure/differences/FDItem.h"
#include "game/adventure/differences/FDScene.h"
#include "game/adventure/hidden/HOItem.h"
#include "game/adventure/hidden/HOScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/adventure/windows/HOStatsWindow.h"
#include "game/core/Core.h"
#include "game/minigames/memory/MemoryItem.h"
#include "game/minigames/memory/MiniGame_0_1.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"

namespace game::autoplay {

namespace {

/// Seconds from one find to the next, over and over: a search takes a minute and a half, with a combo or two.
constexpr std::array PACE{7.0, 2.0, 9.0, 12.0, 5.0, 3.0, 14.0};
/// The mini-games count their time in frames, and a longer leap would drop some.
constexpr double LONGEST_LEAP_AT_CARDS = 4.0 / FRAMES_PER_SECOND;

// The last child lies on top. Null means that the scene there is of another class, which is how
// the callers tell the kinds apart.
template <class T>
T* screen() {
    const Sprite& layer = *displayLayers().adventureLayer();
    return as<T>(layer.childAt(layer.numChildren() - 1));
}

Point middleOf(const DisplayObject& object) {
    return object.globalBounds().center();
}

bool resultsAreShown() {
    const auto* window = as<HOStatsWindow>(PopupManager::instance().popupQueue().getFirst());
    return window && window->isShown();
}

} // namespace

void Hands::play(const Place& place) {
    GameManager& screens = GameManager::instance();
    const auto awaitScreen = [&] { waitUntil([&] { return !screens.gameLoader(); }, "the next screen"); };
    const SceneBuffor& record = *SaveManager::scene();
    // Kept to notice the new play later. A negative count bars the scene, and then the energy
    // check is not reached.
    const int playsBefore = record.checkSceneResolved(place.map, place.scene, place.gameType);
    if (playsBefore < 0 ||
        !currentPlayer()->checkAndUpdateEnergy(-record.checkSceneEnergyCost(place.map, place.scene, place.gameType)))
        throw drive::Failure("the scene cannot be entered");

    screens.addHOScene(SceneTable::makeScene(place.gameType, place.map, place.scene));
    awaitScreen();
    if (const auto* machine = screen<MiniGame_0_1>()) {
        tapNth("mg_0_1_spin", 0);
        _driver.waitUntil([&] { return !machine->spinning(); }, "the reels to stop");
    }
    // The condition does the playing: each round taps one find or one pair, and the wait ends with
    // the first round that taps nothing.
    waitUntil([this] { return !findOne() && !takePair(); }, "the last find");
    waitUntil(
        [&] {
            // Whatever else is in front gets backed out of, round after round, while the results
            // window is left for answerWindows.
            if (PopupWindow* window = PopupManager::instance().popupQueue().getFirst(); window && !resultsAreShown())
                window->keyboardBack();
            return record.checkSceneResolved(place.map, place.scene, place.gameType) > playsBefore;
        },
        "the results");

    answerWindows();
    awaitScreen();
    screens.addGameScene();
    tidyUp();
}

void Hands::think(double seconds) {
    const double leap = screen<BaseMemoryGame>() ? LONGEST_LEAP_AT_CARDS : seconds;
    // Away from the cards the quotient is 1, so the whole pause is a single leap.
    for (int leaps = roundToInt(seconds / leap); leaps > 0; --leaps)
        _driver.leap(leap);
}

bool Hands::findOne() {
    const DisplayObject* thing = nullptr;
    if (const auto* hidden = screen<HOScene>(); hidden && !hidden->findableItems().empty())
        thing = hidden->findableItems().front();
    if (const auto* differences = screen<FDScene>(); differences && !differences->remainingItems().empty())
        thing = differences->remainingItems().front();
    if (!thing)
        return false;
    think(PACE[_finds++ % PACE.size()]);
    _driver.tap(middleOf(*thing));
    return true;
}

bool Hands::takePair() {
    const auto* cards = screen<BaseMemoryGame>();
    if (!cards || cards->board().empty())
        return false;
    think(PACE[_finds++ % PACE.size()]);
    const auto isCovered = [&](const MemoryItem* card) { return std::ranges::count(cards->revealed(), card) == 0; };
    // A copy, so that the search and its end point into one list.
    const auto board = cards->board();
    const auto covered = std::ranges::find_if(board, isCovered);
    MemoryItem* card = covered == board.end() ? board.front() : *covered;
    MemoryItem* twin = card->pair();
    _driver.tap(middleOf(*card));
    // Read after the first tap, so a twin that counts as found by then is left alone.
    if (!twin->found)
        _driver.tap(middleOf(*twin));
    return true;
}

} // namespace game::autoplay
