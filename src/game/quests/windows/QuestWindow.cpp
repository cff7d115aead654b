/*
 * Shows a quest's page and slides to the quests whose icons stand next to its own in the left
 * column. `_page` is the record of which quest is shown: quest(), neighbor and holds all start
 * from it, so slide swaps it before calling enterPage. enterPage runs on activation and after a
 * slide, and brings the quests' links, the arrows and the icon's state into line with the new
 * page.
 */
#include "game/quests/windows/QuestWindow.h"

#include "game/core/Core.h"
#include "game/core/popups/PopupScale.h"
#include "game/hud/Icon.h"
#include "game/hud/IconsPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/windows/QuestPage.h"

namespace game {
namespace {

constexpr double SLIDE_TIME = 0.3;

} // namespace

void QuestWindow::generateWindow(Quest* quest, bool firstClick) {
    if (quest)
        queuePopup(make<QuestWindow>(stage().stageWidth(), stage().stageHeight(), quest, firstClick));
}

QuestWindow::QuestWindow(int stageWidth, int stageHeight, Quest* quest, bool firstClick)
    : PopupWindow(stageWidth, stageHeight), _firstQuest(quest), _firstClick(firstClick) {}

void QuestWindow::setUp() {
    PopupWindow::setUp();
    _page = addPage(*_firstQuest);
    _content->setScale(popupScale(_stageWidth, _stageHeight));
    setPosition();
    if (!_firstClick)
        _content->setY((_stageHeight - _content->height()) / 2);
    _content->setChildrenTakeInput(false);
    linkNeighbors();
}

Quest* QuestWindow::quest() const {
    return _page->quest();
}

bool QuestWindow::holds(const Quest* other) const {
    return other == quest() || other == neighbor(-1) || other == neighbor(1);
}

Quest* QuestWindow::neighbor(int side) const {
    const auto& icons = IconsPanel::leftPanel().iconsArray();
    const auto own = std::ranges::find(icons, quest(), [](const Ref<Icon>& icon) { return icon->parentObject(); });
    // With three icons and the first one shown, side -1 gives place -1 and so null, while side 1
    // gives the second icon's quest. A quest whose icon is not in the column has no neighbours.
    const auto place = own - icons.begin() + side;
    return own != icons.end() && place >= 0 && place < std::ssize(icons) ? icons[place]->parentObject() : nullptr;
}

Ref<QuestPage> QuestWindow::addPage(Quest& quest) {
    auto page = _content->add<QuestPage>(&quest, this);
    page->on(QuestPage::SLIDE_LEFT, this, [this] { slide(-1); });
    page->on(QuestPage::SLIDE_RIGHT, this, [this] { slide(1); });
    return page;
}

void QuestWindow::linkNeighbors() {
    for (Quest* held : {neighbor(-1), quest(), neighbor(1)})
        if (held)
            held->setQuestWindow(this);
}

void QuestWindow::enterPage() {
    linkNeighbors();
    _page->showArrows(neighbor(-1) != nullptr, neighbor(1) != nullptr);
    Icon* icon = quest() ? quest()->questIcon() : nullptr;
    if (!icon)
        return;
    icon->deleteArrow();
    if (icon->firstClick())
        icon->setFirstClick(false);
}

void QuestWindow::slide(int side) {
    Quest* next = neighbor(side);
    if (!next)
        return;
    const double distance = side * Constants::DEFAULT_WIDTH;
    // For side 1 the new page starts one design width to the right and the old one leaves to the
    // left. The handler's reference keeps the old page alive until its tween ends.
    const Ref<QuestPage> leaving = std::exchange(_page, addPage(*next));
    _page->setX(distance);
    _content->setChildrenTakeInput(false);
    tween(this, leaving, SLIDE_TIME, Ease::Linear).x(-distance).onComplete([leaving] { leaving->destroy(); });
    // Input returns only if the window is still active, since it may have been deactivated during
    // the slide.
    tween(this, _page, SLIDE_TIME, Ease::Linear).x(0).onComplete([this] { _content->setChildrenTakeInput(_active); });
    enterPage();
}

void QuestWindow::activate() {
    if (isClosing())
        return;
    _active = true;
    _content->setChildrenTakeInput(true);
    // At this step the tutorial's arrow has to stay visible to point at the OK button, so the
    // overlays are not covered.
    if (TutorialManager::atStep("hammer", "quest_window"))
        TutorialManager::tm()->setArrowTo(*_page->okButton());
    else
        TutorialManager::coverOverlays();
    enterPage();
}

void QuestWindow::deactivate() {
    if (!std::exchange(_active, false))
        return;
    _content->setChildrenTakeInput(false);
    TutorialManager::uncoverOverlays();
}

void QuestWindow::onWindowClose() {
    close();
    TutorialManager::report("hammer", "quest_window");
}

} // namespace game
