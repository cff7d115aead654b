/*
 * Builds one task's row out of the task and its row in the quest: icon, progress, description,
 * done mark and buttons. The icon may come later than the rest, because showIcon fills its box
 * only when the icon's library has loaded. updateTask redraws what changes with progress, both at
 * the end of setUp and after a skip. It empties `_buttons` for a finished task, so the buttons
 * must be added before it runs.
 */
#include "game/quests/windows/QuestWindowTask.h"

#include "game/core/Core.h"
#include "game/hud/Icon.h"
#include "game/quests/Quest.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/shortcuts/TaskSkip.h"
#include "game/quests/shortcuts/TaskTravel.h"
#include "game/quests/tasks/GroupTask.h"
#include "game/quests/tasks/SimpleTasks.h"
#include "game/quests/tasks/TaskPlace.h"
#include "game/quests/windows/QuestWindow.h"
#include "game/windows/Layout.h"

namespace game {
namespace {

constexpr char LIBRARY[] = "questsWindow";

constexpr double ROW_HEIGHT = 124;
constexpr Rect ICON_BOX{10, 7, 110, 110};
constexpr Point MARK_IN_ICON{2, 12};
constexpr Point PROGRESS{12, 124};
/// A count as long as "3000/3000" would otherwise run over the icon's right edge.
constexpr double PROGRESS_WIDTH = ICON_BOX.width - 2 * (PROGRESS.x - ICON_BOX.x);
constexpr Point SHADOW{-2.5, 2.5};
constexpr Point DESCRIPTION{136, ROW_HEIGHT / 2};
constexpr double DESCRIPTION_WIDTH = 633;
constexpr Point DONE_MARK{910, ROW_HEIGHT / 2};

constexpr double BUTTONS_RIGHT = 978;
constexpr double BUTTONS_MARGIN = 3;
/// From a button's centre. A price stands before the coin that is drawn on the button.
constexpr Point CAPTION{0, -2};
constexpr Point CAPTION_BESIDE_PRICE{-36, -2};
constexpr Point PRICE{42, -2};
constexpr double CAPTION_WIDTH = 172;
constexpr double CAPTION_WIDTH_BESIDE_PRICE = 104;
constexpr double PRICE_WIDTH = 38;

constexpr std::array ROMAN{"I", "II", "III", "IV", "V", "VI"};

bool isSceneTask(const Task& task) {
    return task.type() == TaskEvents::HO_EVENT || task.type() == TaskEvents::MG_EVENT;
}

/// The row of "Tasks.xml" that says where the task's picture comes from.
Xml pictureRule(const Task& task) {
    // The first fitting row wins, so in the file a row for a certain detail must stand before the
    // "default" one of its type. With no match an empty Xml is returned, and the task goes without
    // an icon.
    for (const Xml& rule : dataFile("Tasks.xml").findAll("task", "type", task.type()))
        if (rule.attr("detail") == task.detail() || rule.attr("detail") == "default")
            return rule;
    return {};
}

void addFigure(Sprite* parent, const std::string& text, Point position, int anchor) {
    // The shadow is added first so that it lies beneath the figure.
    addLabel(parent, text, "TASK_VALUE_SHD", position + SHADOW, PROGRESS_WIDTH, anchor);
    addLabel(parent, text, "TASK_VALUE", position, PROGRESS_WIDTH, anchor);
}

} // namespace

// The task must already belong to a quest, for its row is fetched from there.
QuestWindowTask::QuestWindowTask(Task* task, QuestWindow* window)
    : _task(task), _window(window), _row(task->parentObject()->taskRow(*task)) {}

void QuestWindowTask::setUp() {
    addBitmap(this, "taskBg", LIBRARY);
    _iconBox = add<Sprite>();
    _progress = add<Sprite>();
    addText(this, StringConverter::prepareValuesFromLyrics(_row.attr("description")), "TASK_DESC", DESCRIPTION, 4,
            TextAlign::Left, DESCRIPTION_WIDTH);
    _doneMark = addCentred(this, imageOf("doneMark", LIBRARY), DONE_MARK);
    addButtons();
    startLoadingIcon();
    updateTask();
}

void QuestWindowTask::updateTask() {
    _doneMark->setVisible(_task->isFinished());
    if (_task->isFinished())
        _buttons->removeChildren();
    _progress->removeChildren();
    // The count is capped, so 7 of 5 reads "5/5".
    addFigure(_progress, fmt::format("{}/{}", std::min(_task->currentValue(), _task->endValue()), _task->endValue()),
              PROGRESS, 1);
}

void QuestWindowTask::startLoadingIcon() {
    const Xml rule = pictureRule(*_task);
    const std::string name = iconName(rule.attr("icon"));
    if (!name.empty() && !rule.attr("swf").empty())
        _iconLibrary.load(this, rule.attr("swf"), [this, name] { showIcon(name); });
}

// Names that follow from the kind of task come first, then the name given in the rule, and last
// the group's first member or the detail itself.
std::string QuestWindowTask::iconName(const std::string& given) const {
    const std::string& kind = _task->type();
    const std::string& detail = _task->detail();
    const TaskPlace place(*_task);
    if (kind == TaskEvents::OBJECT_EVENT)
        return "task_" + detail;
    if (isSceneTask(*_task))
        return fmt::format("{}{}_{}", place.isMiniGame() ? "mgIco" : "hoIco", place.scene, place.map);
    if (kind == TaskEvents::ISLAND_EVENT)
        return fmt::format("i_{}", place.map + 1);
    if (kind == TaskEvents::MG_ISLAND_EVENT)
        return TaskTravel::miniGameBuildingOf(place.map);
    // Cuts the detail at its last underscore, so "si_woodplank_2" uses the picture
    // "si_woodplank_1".
    if (kind == TaskEvents::SPECIAL_ITEMS_EVENT)
        return detail.substr(0, detail.rfind('_')) + "_1";
    if (!given.empty())
        return given;
    const auto* group = as<GroupTask>(_task);
    return group && !group->members().empty() ? group->members().front() : detail;
}

void QuestWindowTask::showIcon(const std::string& name) {
    const Image image = _iconLibrary.image(name);
    if (!image)
        return;
    const auto icon = _iconBox->add<Bitmap>(image);
    // Fits the image into the box by its tighter side, without distortion: one of 220 by 110 is
    // halved to 110 by 55 and placed at {10, 34.5}.
    icon->setScale(std::min(ICON_BOX.width / image.width(), ICON_BOX.height / image.height()));
    icon->setXY(ICON_BOX.center() - Point{icon->width(), icon->height()} * 0.5);
    addPlaceMark(icon->boundsInParent());
}

void QuestWindowTask::addPlaceMark(Rect icon) {
    const TaskPlace place(*_task);
    if (_task->type() == TaskEvents::ISLAND_EVENT)
        addFigure(_iconBox, std::to_string(place.map + 1), icon.topLeft() + MARK_IN_ICON, 4);
    // The range check guards the index into ROMAN, where scene 0 reads "I"; a scene beyond "VI"
    // gets no mark.
    if (!isSceneTask(*_task) || place.scene < 0 || place.scene >= std::ssize(ROMAN))
        return;
    addFigure(_iconBox, ROMAN[place.scene], icon.topLeft() + MARK_IN_ICON, 4);
    if (place.goal != ScenesTask::NEW_ANCHOR_SCENE)
        return;
    // Draws one anchor for each that the task asks for, shifting every further one by the anchor
    // offsets.
    for (int n = 0; n < _task->endValue(); ++n) {
        const auto anchor = addBitmap(_iconBox, "anchorBig_red", LIBRARY);
        anchor->setXY(icon.right() - anchor->width() + n * Constants::ANCHORS_X_OFFSET,
                      icon.bottom() - anchor->height() + n * Constants::ANCHORS_Y_OFFSET);
    }
}

void QuestWindowTask::addButtons() {
    _buttons = add<Sprite>();
    if (const std::string target = _row.attr("goToMarket"); rt::contains(target, "#"))
        addRowButton("gtm", "btn_gtm", {}, [this, target] { TaskTravel::goToMarket(target, *_window); });
    addShortcut();
    if (const int price = _row.intAttr("skipFor"); price > 0)
        addRowButton("skip", "btn_skip_for", price, [this] { skipFor(); });
    arrangeButtons();
}

void QuestWindowTask::addShortcut() {
    const std::string& kind = _task->type();
    if (kind == TaskEvents::SPECIAL_ITEMS_EVENT)
        addRowButton("gts", "btn_show_me_for", Constants::SHOW_ME_FOR_PRICE,
                     [this] { TaskTravel::showMe(_task->detail(), *_window); });
    // While a tutorial runs the travel buttons are left out; the one that shows a special item is
    // added before this check and stays.
    if (isTutorialRunning())
        return;

    const TaskPlace place(*_task);
    // `place` is copied, as the handler runs after this method has returned.
    const auto travel = [this, place] { TaskTravel::goTo(place, *_window); };
    if (isSceneTask(*_task))
        addRowButton("gts", place.isMiniGame() ? "btn_play_minigames_for" : "btn_play_scene_for",
                     TaskTravel::energyCost(place), travel);
    else if (kind == TaskEvents::ISLAND_EVENT || kind == TaskEvents::MG_ISLAND_EVENT)
        addRowButton("gti", place.isMiniGame() ? "btn_go_to_the_mg_island" : "btn_go_to_the_island", {}, travel);
}

void QuestWindowTask::addRowButton(const std::string& pictures, std::string_view textId, std::optional<int> price,
                                   std::function<void()> action) {
    const auto button = addButton(_buttons, pictures + "_ON", pictures + "_OFF", LIBRARY, {}, {});
    addLabel(button, textOf(textId), "BTN_QUEST_TEXT", price ? CAPTION_BESIDE_PRICE : CAPTION,
             price ? CAPTION_WIDTH_BESIDE_PRICE : CAPTION_WIDTH);
    // The test is whether a price was given, not whether it is above zero: a price of 0 is still
    // drawn.
    if (price)
        addLabel(button, std::to_string(*price), "BTN_QUEST_PRICE", PRICE, PRICE_WIDTH);
    button->onClick(this, std::move(action));
}

void QuestWindowTask::arrangeButtons() {
    const int count = _buttons->numChildren();
    // Three buttons get slots about 39.3 high with centres near 22.7, 62 and 101.3; a single one
    // is centred at 62. The `max` avoids dividing by zero when there are none.
    const double slotHeight = (ROW_HEIGHT - 2 * BUTTONS_MARGIN) / std::max(1, count);
    for (int slot = 0; slot < count; ++slot) {
        DisplayObject& button = *_buttons->childAt(slot);
        // Buttons shrink to their slot but are not enlarged, and x is worked out after scaling to
        // keep their right edges in line.
        button.setScale(std::min(1.0, slotHeight / button.height()));
        button.setXY(BUTTONS_RIGHT - button.width() / 2, BUTTONS_MARGIN + (slot + 0.5) * slotHeight);
    }
}

void QuestWindowTask::skipFor() {
    // A refused skip leaves the row as it was.
    if (!TaskSkip::skip(*_task, _row.intAttr("skipFor")))
        return;
    updateTask();
    const Quest* quest = _task->parentObject();
    if (quest && quest->questIcon())
        quest->questIcon()->deleteArrow();
}

} // namespace game
