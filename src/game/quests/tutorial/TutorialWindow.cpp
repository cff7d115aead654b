/*
 * Lays out a tutorial message from its step's row once the picture library has loaded. The
 * constructor settles only scale and position; setUp starts the load, and build then adds the
 * speech box, portrait and link, placing them by each other's measured sizes. The shift onto the
 * stage comes last because it needs the final bounds.
 */
#include "game/quests/tutorial/TutorialWindow.h"

#include "game/core/Core.h"
#include "game/core/popups/PopupScale.h"

namespace game {
namespace {

constexpr double PICTURE_SCALE = 0.75;
constexpr double DEFAULT_BOX_WIDTH = 471 * PICTURE_SCALE;
constexpr double TEXT_SHARE_OF_WIDTH = 0.7;
constexpr double TEXT_PADDING = 10;
constexpr double PORTRAIT_MAX_WIDTH = 208;
constexpr double PORTRAIT_ABOVE_LINK = 50;
constexpr double LINK_SHARE_OF_PORTRAIT = 0.9;
constexpr double LINK_OVER_BOX = 23;
constexpr double STAGE_MARGIN = 10;

} // namespace

TutorialWindow::TutorialWindow(int stageWidth, int stageHeight, Xml step)
    : TutorialObject(stageWidth, stageHeight), _step(std::move(step)) {
    setScale(popupScale(stageWidth, stageHeight));
    setXY(_step.realAttr("messageX") * factors().x, _step.realAttr("messageY") * factors().y);
}

void TutorialWindow::setUp() {
    _library.load(this, "messageWindow", [this] { build(); });
}

void TutorialWindow::build() {
    const Ref<Sprite> box = addSpeechBox();

    const auto portrait = addBitmap(this, "pirate_" + _step.attr("charId"), "questsWindow");
    // A portrait 416 wide is scaled by 0.5, while one of 208 or less keeps 0.75. The inner `max`
    // prevents a division by zero when the picture has no width.
    portrait->setScale(std::min(PICTURE_SCALE, PORTRAIT_MAX_WIDTH / std::max(1.0, portrait->width())));

    const auto link = addBitmap(this, "link", _library.name());
    link->setScale(PICTURE_SCALE);
    link->setXY(portrait->width() * LINK_SHARE_OF_PORTRAIT, (box->height() - link->height()) / 2);

    portrait->setY(link->y() - PORTRAIT_ABOVE_LINK);
    box->setX(link->x() + link->width() - LINK_OVER_BOX);
    keepOnStage();
}

Ref<Sprite> TutorialWindow::addSpeechBox() {
    // A width that is zero or negative falls back to 353.25.
    const double width = _step.realAttr("width") > 0 ? _step.realAttr("width") : DEFAULT_BOX_WIDTH;
    auto box = add<Sprite>();
    const auto addPart = [&](std::string_view name) {
        auto part = addBitmap(box, name, _library.name());
        part->setSize(width, part->height() * PICTURE_SCALE);
        return part;
    };
    const auto addLines = [&](std::string_view attribute, std::string_view style, TextAlign align, double y) {
        const std::string id = _step.attr(attribute);
        return addText(box, id.empty() ? "" : textOf(id), style, {width / 2, y}, 8, align, width * TEXT_SHARE_OF_WIDTH);
    };

    const double top = addPart("top")->height();
    const auto middle = addPart("content");
    const auto bottom = addPart("bottom");
    const double titleHeight = addLines("headerId", "MESSAGE_TITLE", TextAlign::Center, top)->height();
    const double bodyHeight = addLines("textId", "MESSAGE_CONTENT", TextAlign::Left, top + titleHeight)->height();
    middle->setY(top);
    middle->setHeight(titleHeight + bodyHeight + TEXT_PADDING);
    bottom->setY(top + middle->height() - 1);
    return box;
}

void TutorialWindow::keepOnStage() {
    const Rect bounds = boundsInParent().inflated(STAGE_MARGIN);
    // Shifts only as far as needed: on a stage 800 wide, a padded right edge at 830 moves it 30
    // left. If the window is larger than the stage, the outer `max` wins and keeps the left or top
    // edge in view.
    moveBy(std::max(-bounds.x, std::min(0.0, _stageWidth - bounds.right())),
           std::max(-bounds.y, std::min(0.0, _stageHeight - bounds.bottom())));
}

} // namespace game
