/*
 * Keeps a text and its settings, and derives a layout and a picture from them on demand. Changes
 * that affect the layout drop both; measuring or painting rebuilds the layout, and only painting
 * rebuilds the picture. Typing and erasing work on whole characters at the end of the text, pass
 * through the same setter as the application, and then raise the change event.
 */
#include "runtime/text/TextField.h"

#include "runtime/Application.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Painter.h"
#include "runtime/text/TextLayout.h"
#include "runtime/time/Tween.h"

#include <algorithm>

namespace rt {

namespace {

constexpr double CARET_WIDTH = 2;
constexpr double CARET_PERIOD_MS = 1000;
constexpr double SMALLEST_RASTER_SCALE = 0.25;
constexpr double LONGEST_RASTER_SIDE = 8000;

/// Whether a tween is moving the object or anything that holds it.
bool isInMotion(const DisplayObject* object) {
    return object && (isTweening(object) || isInMotion(object->parent()));
}

} // namespace

TextField::TextField(std::string_view text, TextFormat format) : _text(text), _format(std::move(format)) {}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    invalidate();
}

void TextField::setFormat(TextFormat format) {
    if (format == _format)
        return;
    _format = std::move(format);
    invalidate();
}

void TextField::setWidth(double width) {
    if (width == _givenWidth)
        return;
    _givenWidth = width;
    invalidate();
}

void TextField::setHeight(double height) {
    // The layout does not depend on the height, so nothing needs to be dropped.
    _givenHeight = height;
}

void TextField::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    invalidate();
}

double TextField::textWidth() const {
    return layout().width;
}

double TextField::textHeight() const {
    return layout().height;
}

int TextField::lineCount() const {
    return layout().lineCount;
}

std::optional<Rect> TextField::contentBounds(const Matrix& transform) const {
    return transform.map(
        Rect{0, 0, std::max(_givenWidth, textWidth() + 2 * MARGIN), std::max(_givenHeight, textHeight() + 2 * MARGIN)});
}

void TextField::paint(Painter& painter) const {
    // Comes before the early return, because an empty field has no ink but still shows its caret.
    paintCaret(painter);
    const Rect& ink = layout().ink;
    if (ink.empty() || !painter.shows(ink.inflated(MARGIN)))
        return;

    // The side limit is applied last and wins: ink 4000 wide at a scale of 3 is drawn at 8000 /
    // 4000 = 2.
    const double scale = std::min(std::max(painter.scale(), SMALLEST_RASTER_SCALE),
                                  LONGEST_RASTER_SIDE / std::max(ink.width, ink.height));
    // A window that springs open would have all its texts drawn anew at every refresh: stretch them until it rests.
    const double stretch = _raster ? scale / _rasterScale : HUGE_VAL;
    // With no picture yet the stretch is infinite, and one is made at once. During a tween, a
    // picture made at scale 1 is still stretched at 1.2 but drawn anew at 1.4.
    if (std::abs(stretch - 1) > 1e-4 && (stretch > 1.3 || !isInMotion(this))) {
        _raster = renderText(layout(), _format, scale);
        _rasterScale = scale;
    }
    // Measured by the scale the picture was made at, so that a stretched one keeps its place and
    // size in the field.
    const Point corner = inkOrigin(layout(), _rasterScale) + Point{MARGIN, MARGIN};
    painter.draw(_raster, {corner.x, corner.y, _raster.width() / _rasterScale, _raster.height() / _rasterScale});
}

void TextField::paintCaret(Painter& painter) const {
    // The caret shows in the first half of each period: at 3400 ms it is visible, at 3700 it is
    // not.
    if (!_editable || stage().focus() != this || std::fmod(app().runClock(), CARET_PERIOD_MS) > CARET_PERIOD_MS / 2)
        return;
    const Point place = layout().end + Point{MARGIN + 1, MARGIN};
    painter.draw(Image::filled(1, 1, _format.color), {place.x, place.y, CARET_WIDTH, layout().lineHeight});
}

void TextField::type(std::string_view typed) {
    std::u32string characters = decodeUtf8(_text);
    const std::size_t before = characters.size();
    // The limit counts characters, not bytes, and cuts off the rest: with a limit of 5, "xy" typed
    // after "abcd" gives "abcdx".
    for (const char32_t character : decodeUtf8(typed))
        if (_maxChars <= 0 || std::ssize(characters) < _maxChars)
            characters += character;
    if (characters.size() == before)
        return;
    setText(encodeUtf8(characters));
    dispatch(Event::CHANGE);
}

void TextField::eraseLast() {
    std::u32string characters = decodeUtf8(_text);
    if (characters.empty())
        return;
    characters.pop_back();
    setText(encodeUtf8(characters));
    dispatch(Event::CHANGE);
}

void TextField::invalidate() {
    _layout = nullptr;
    // Has to go with the layout: `paint` compares only scales and would go on showing the old
    // text.
    _raster = {};
}

// The reference is good only until the next `invalidate`.
const TextLayout& TextField::layout() const {
    if (!_layout)
        _layout = std::make_shared<TextLayout>(_text, _format, _givenWidth - 2 * MARGIN, _wordWrap);
    return *_layout;
}

} // namespace rt
