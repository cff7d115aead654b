/*
 * Shows one news entry and swaps it for another behind a fade. The same three children are reused
 * for each entry, so show has to set all of them, and the swap happens while the page is fully
 * transparent.
 */
#include "game/menu/information/NewsWindowContent.h"

#include "game/core/Core.h"
#include "game/menu/MenuWindow.h"
#include "game/menu/information/InformationWindowInside.h"

namespace game {
namespace {

constexpr double TEXT_HEADER_WIDHT = 680;
constexpr double TEXT_LAYER_WIDHT = 320;
constexpr Point BODY{50, 95};
constexpr Rect IMAGE_LAYER{380, 75, 325, 200};

constexpr double CHANGE_TIME = InformationWindowInside::CHANGE_TIME;

} // namespace

NewsWindowContent::NewsWindowContent(const Xml& entry, double pageWidth)
    : _header(addText(this, "", "NEWS_CONTENT_HEADER", {pageWidth / 2, 0}, 8, TextAlign::Center, TEXT_HEADER_WIDHT)),
      _body(addText(this, "", "NEWS_CONTENT_TEXT", BODY, 7, TextAlign::Left, TEXT_LAYER_WIDHT)), _image(add<Bitmap>()) {
    show(entry);
}

void NewsWindowContent::animateChange(const Xml& entry) {
    // The entry is captured by value because it is needed after this call has returned. Out and in
    // together take two CHANGE_TIMEs, 0.6 seconds.
    tween(this, this, CHANGE_TIME, Ease::BounceOut).alpha(0).onComplete([this, entry] {
        show(entry);
        tween(this, this, CHANGE_TIME, Ease::BounceIn).alpha(1);
    });
}

void NewsWindowContent::show(const Xml& entry) {
    _header->changeText(textOf(entry.attr("header")));
    _body->changeText(textOf(entry.attr("description")));

    // An entry without an image falls back to its icon.
    const Image picture = imageOf(entry.attr(entry.attr("image").empty() ? "icon" : "image"), MenuWindow::LIBRARY);
    _image->setImage(picture);
    // The smaller ratio fits the whole picture in the layer. One of 650 by 200 gets min(0.5, 1) =
    // 0.5, becomes 325 by 100, and is then centred at x 380, y 125.
    if (picture)
        _image->setScale(std::min(IMAGE_LAYER.width / picture.width(), IMAGE_LAYER.height / picture.height()));
    _image->setXY(IMAGE_LAYER.center() - Point{_image->width(), _image->height()} * 0.5);
}

} // namespace game
