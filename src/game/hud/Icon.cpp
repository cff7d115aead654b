/*
 * Keeps one picture and, when wanted, an animated arrow beside it. The constructor works out the
 * ranks by which the panel sorts the icon; the panel then gives it a size, which the arrow
 * follows. The first-click flag steers the rest: while it is set, showProgress() does nothing, and
 * once a tap has cleared it, progress puts up an arrow that a timer takes down. Both kinds of
 * arrow share one slot, and createArrow() does nothing while the slot is taken.
 */
#include "game/hud/Icon.h"

#include "game/core/Core.h"
#include "game/hud/IconsPanel.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/Quest.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/windows/QuestWindow.h"

namespace game {
namespace {

constexpr double ARROW_GAP = 2;
constexpr int ARROW_FRAMES = 15;
constexpr int ARROW_FRAMES_IN_LINE = 11;
/// The middle of the arrow's shaft, in shares of its picture.
constexpr Point ARROW_LABEL{0.59, 0.49};

int rankOf(std::string_view type) {
    // The position in this list is the rank, 0 to 2. A type that is not listed gets 3, the length
    // of the list, and so sorts last.
    constexpr std::array<std::string_view, 3> ORDER{Constants::LINEAR_QUEST, Constants::DYNAMIC_QUEST,
                                                    Constants::LP_INFORMATION};
    return static_cast<int>(std::ranges::find(ORDER, type) - ORDER.begin());
}

} // namespace

Icon::Icon(std::string_view type, std::string_view icoName, std::string_view icoSwf, int groupIndex,
           bool destroyOnEnter, Quest* parentObject, bool firstClick)
    : _globalIndex(rankOf(type)), _groupIndex(groupIndex), _destroyOnEnter(destroyOnEnter), _firstClick(firstClick),
      _parentObject(parentObject) {
    const Image picture = imageOf(icoName, icoSwf);
    // Falls back to defaultIco from the same icoSwf when the named picture comes back empty.
    _inside = add<Bitmap>(picture ? picture : imageOf("defaultIco", icoSwf));
    _arrow = add<Sprite>();
    _arrow->setChildrenTakeInput(false);
}

void Icon::setUp() {
    if (_firstClick)
        createArrow("quest_arrow_new");
}

void Icon::onDestroy() {
    // Goes before the base class's teardown, because it still uses _arrow and takes a running
    // arrow's timer off the clock.
    deleteArrow();
    Sprite::onDestroy();
}

void Icon::addIcoToPanel() {
    IconsPanel::leftPanel().addNewIco(this);
}

void Icon::removeIcoFromPanel() {
    IconsPanel::leftPanel().deleteIcon(this);
}

void Icon::resize(double size) {
    _inside->setSize(size, size);
    if (_arrowAnimation)
        fitArrow();
}

void Icon::showDialog() {
    TutorialManager::report("hammer", "open_quest");
    if (!_parentObject)
        return;
    // The window is given the flag as it was before this tap, so the flag may only be cleared
    // afterwards.
    QuestWindow::generateWindow(_parentObject, _firstClick);
    if (_firstClick)
        setFirstClick(false);
}

void Icon::setFirstClick(bool firstClick) {
    _firstClick = firstClick;
    Quest* quest = _parentObject;
    // Only clearing the flag on an icon that has a quest is reported and saved; setting it changes
    // just the icon.
    if (firstClick || !quest)
        return;
    GameplayManager::report(Constants::ACTION_FIRST_CLICK, quest->id());
    SaveManager::gameplay()->updateQuest(*quest);
}

void Icon::showProgress() {
    if (_firstClick)
        return;
    createArrow("quest_arrow_progress");
    TimerManager& clock = TimerManager::timerManager();
    // The old entry goes first, so that new progress restarts the waiting time.
    clock.removeElementByObject(this);
    clock.addElement(this, Constants::QUEST_ARROW_TIME);
}

void Icon::onTimerEvent(int) {
    deleteArrow();
}

void Icon::createArrow(const std::string& name) {
    if (_arrowAnimation)
        return;
    _arrowAnimation = _arrow->add<AnimatedObject>();
    _arrowAnimation->createFromBitmapData(name, ARROW_FRAMES, ARROW_FRAMES_IN_LINE);
    _arrowAnimation->start();
    addText(_arrow, textOf(name), "QUEST_ARROW",
            {_arrowAnimation->width() * ARROW_LABEL.x, _arrowAnimation->height() * ARROW_LABEL.y});
    fitArrow();
}

void Icon::fitArrow() {
    _arrow->setHeight(_inside->height());
    // Copies the y scale that setHeight() has just produced, which keeps the arrow's proportions.
    _arrow->setScaleX(_arrow->scaleY());
    _arrow->setX(_inside->width() + ARROW_GAP);
    IconsPanel::leftPanel().changePanelMaskWidth(width());
}

void Icon::deleteArrow() {
    if (!_arrowAnimation)
        return;
    IconsPanel::leftPanel().changePanelMaskWidth(0);
    _arrowAnimation.destroyAndReset();
    _arrow->removeChildren();
    TimerManager::timerManager().removeElementByObject(this);
}

} // namespace game
