/*
 * Supplies the placing arithmetic and the small widgets that windows are put together from.
 * Positions are mostly rounded to whole units after the sizes are known, and pictures and captions
 * are shrunk to their room but not enlarged. The row helpers only compute a left edge, while the
 * others add children to the parent they are given, where the order of adding decides what covers
 * what.
 */
#include "game/windows/Layout.h"

#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"
#include "game/core/widgets/Button.h"

namespace game {

namespace {

constexpr double CAPTION_MARGIN = 12;
constexpr double PORTRAIT_WIDTH = 208;
constexpr double LINK_OVERLAP = 23;

Image buyFace(std::string_view state, int look) {
    return imageOf(fmt::format("m_buy_{}_{}", state, look), "gui");
}

} // namespace

Ref<Bitmap> addFitted(Sprite* parent, const Image& image, Rect box) {
    auto bitmap = parent->add<Bitmap>(image);
    // An empty image is not measured, which avoids a division by zero. The cap of 1 keeps small
    // pictures at their own size: 200 by 50 in a box of 100 by 100 is halved, 40 by 40 is left
    // alone.
    if (image)
        bitmap->setScale(std::min({1.0, box.width / image.width(), box.height / image.height()}));
    bitmap->setXY(std::round(box.center().x - bitmap->width() / 2), std::round(box.center().y - bitmap->height() / 2));
    return bitmap;
}

Ref<Bitmap> addCentred(Sprite* parent, const Image& image, Point centre) {
    return parent->add<Bitmap>(
        image, Point{std::round(centre.x - image.width() / 2.0), std::round(centre.y - image.height() / 2.0)});
}

Ref<GameTextSprite> addLabel(Sprite* parent, std::string_view text, std::string_view style, Point position,
                             double maxWidth, int anchor) {
    auto label = addText(parent, text, style, position, anchor);
    label->shrinkToFit(maxWidth);
    return label;
}

void fitCaption(Button& button) {
    if (auto* caption = button.gameTextSprite(); caption && button.btnOff()) {
        // Back to full size first, or a caption shrunk for an earlier, longer text would stay
        // small. A face 120 wide leaves 96 for the text.
        caption->setScale(1);
        caption->shrinkToFit(button.btnOff().width() - 2 * CAPTION_MARGIN);
    }
}

Ref<Button> addPushButton(Sprite* parent, const std::string& name, std::string_view library, Point centre,
                          std::string caption, std::string style) {
    // The case matters: "okBtn" leads to "okBtnON", while "btn_close" leads to "btn_close_on".
    const bool capitals = name.ends_with("Btn");
    auto button =
        addButton(parent, name + (capitals ? "ON" : "_on"), name + (capitals ? "OFF" : "_off"), library, centre,
                  {.text = std::move(caption), .style = std::move(style), .textOffsetY = -CAPTION_LIFT});
    fitCaption(*button);
    return button;
}

Ref<Button> addBuyButton(Sprite* parent, Point centre, int look, std::string_view captionId) {
    auto button = parent->add<Button>(
        buyFace("on", look), buyFace("off", look), buyFace("inactive", look),
        ButtonOptions{.text = textOf(captionId), .style = "BTN_TEXT", .textOffsetY = -CAPTION_LIFT});
    button->setXY(centre);
    return button;
}

void restyleBuyButton(Button& button, int look, std::string_view captionId) {
    button.setBtnOn(buyFace("on", look));
    button.setBtnOff(buyFace("off", look));
    button.setInactive(buyFace("inactive", look));
    button.gameTextSprite()->changeText(textOf(captionId));
}

double spreadEvenly(int index, int count, double itemWidth, double width, double margin) {
    // A single item is centred without regard to the margin; this also keeps the divisor below
    // from being zero.
    if (count < 2)
        return std::round((width - itemWidth) / 2);
    // Three items 20 wide in a width of 100 with a margin of 5 start at 5, 40 and 75, so the last
    // ends at 95.
    return std::round(margin + index * (width - 2 * margin - itemWidth) / (count - 1));
}

double centredInRow(int index, int count, double itemWidth, double gap, double centreX) {
    // The row has one gap fewer than items. Three items 20 wide with gaps of 10 take 80, so around
    // a centre of 100 they start at 60, 90 and 120.
    return std::round(centreX - (count * (itemWidth + gap) - gap) / 2 + index * (itemWidth + gap));
}

void addStretchedFrame(Sprite* parent, const Image& top, const Image& middle, const Image& bottom,
                       double middleHeight) {
    // The middle reaches a pixel under both neighbours, so that no seam opens at any scale.
    const double seam = top.height();
    // Added first, so that both neighbours cover its ends. With a top 30 high and a middle of 100,
    // it runs from 29 to 131 and the bottom starts at 130.
    parent->add<Bitmap>(middle, Point{0, seam - 1})->setHeight(std::round(middleHeight) + 2);
    parent->add<Bitmap>(top);
    parent->add<Bitmap>(bottom, Point{0, seam + std::round(middleHeight)});
}

Speaker arrangeSpeech(Sprite* content, const Image& portrait, const Image& link, Sprite* box) {
    content->addChild(box);
    const Speaker speaker{content->add<Bitmap>(portrait), content->add<Bitmap>(link)};
    if (portrait.width() > PORTRAIT_WIDTH)
        speaker.portrait->setScale(PORTRAIT_WIDTH / portrait.width());

    const Rect frame = box->boundsInParent();
    // The taller of the two sets the middle line, so neither rises above 0: a portrait of 300
    // beside a box of 200 puts the line at 150 and the box's top at 50.
    const double middle = std::max(frame.height, speaker.portrait->height()) / 2;
    speaker.portrait->setY(std::round(middle - speaker.portrait->height() / 2));
    speaker.link->setXY(std::round(0.9 * speaker.portrait->width()), std::round(middle - link.height() / 2.0));
    // The frame was measured before the move, so its own offset is taken off; the box's left edge
    // ends up 23 inside the link's right edge.
    box->moveBy(speaker.link->x() + link.width() - LINK_OVERLAP - frame.x, std::round(middle - frame.center().y));
    return speaker;
}

} // namespace game
