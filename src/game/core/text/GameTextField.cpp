/*
 * Lays out a text field around one fixed point. Changes of text, style, width or anchor code made
 * through this class end in anchor(), which sets the width first and then moves the box by its
 * measured size.
 */
#include "game/core/text/GameTextField.h"

#include "game/core/Anchor.h"

namespace game {
namespace {

/// The width of an empty field, and of one whose maximum is too narrow to hold a letter.
constexpr double FALLBACK_WIDTH = 100;
constexpr double NARROWEST_MAXIMUM = 15;

} // namespace

GameTextField::GameTextField(std::string_view text, int orientacjaTekstu, std::string_view textFormatId,
                             TextAlign autoSize, double maxWidthSize, double leading, bool inputField,
                             double maxHeightSize)
    : TextField(text), _orientacjaTekstu(orientacjaTekstu), _maxWidthSize(maxWidthSize) {
    TextFormat format = TextFormatsGenerator::getTextFormat(textFormatId);
    // Alignment and leading come from the arguments, so they are written over the style's values
    // before the format is applied.
    format.align = autoSize;
    format.leading = leading;
    setFormat(std::move(format));
    setEditable(inputField);
    setWordWrap(maxWidthSize > 0);
    setHeight(maxHeightSize);
    anchor();
}

void GameTextField::changeText(std::string_view text) {
    setText(text);
    anchor();
}

void GameTextField::addExtraText(std::string_view extra, bool removePreview) {
    changeText(std::string(removePreview ? "" : text()).append(extra));
}

void GameTextField::setNewTextFormat(std::string_view textFormatId) {
    setFormat(TextFormatsGenerator::getTextFormat(textFormatId));
    anchor();
}

void GameTextField::setWidth(double width) {
    _maxWidthSize = width;
    anchor();
}

void GameTextField::setOrientacjaTekstu(int code) {
    _orientacjaTekstu = code;
    anchor();
}

void GameTextField::anchor() {
    // The base setWidth is named explicitly, because this class's own calls anchor() and would
    // recurse without end. A maximum of 10 becomes 100, and one of 200 stays 200.
    if (_maxWidthSize > 0)
        TextField::setWidth(_maxWidthSize < NARROWEST_MAXIMUM ? FALLBACK_WIDTH : _maxWidthSize);
    else
        TextField::setWidth(text().empty() ? FALLBACK_WIDTH : 0);
    // Width and height are read after the width is set, since wrapping can change the height.
    setXY(anchorPoint(_orientacjaTekstu, width(), height()) * -1);
}

} // namespace game
