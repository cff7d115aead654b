#pragma once

#include "game/core/text/TextFormatsGenerator.h"

namespace game {

/// A text field in a named style that keeps one point of its box, named by an anchor code, on its parent's origin.
/// See `GameTextSprite`, which holds one, for the arguments.
class GameTextField : public TextField {
public:
    explicit GameTextField(std::string_view text = {}, int orientacjaTekstu = 5,
                           std::string_view textFormatId = DEFAULT_TEXT_STYLE, TextAlign autoSize = TextAlign::Left,
                           double maxWidthSize = 0, double leading = 0, bool inputField = false,
                           double maxHeightSize = 0);

    void changeText(std::string_view text);
    void addExtraText(std::string_view text, bool removePreview = false);
    /// The style's own alignment applies from then on, and the leading returns to 0.
    void setNewTextFormat(std::string_view textFormatId);

    /// Becomes the maximum width.
    void setWidth(double width) override;

    /// The anchor code.
    int orientacjaTekstu() const { return _orientacjaTekstu; }
    void setOrientacjaTekstu(int code);

private:
    void anchor();

    int _orientacjaTekstu;
    double _maxWidthSize;
};

} // namespace game
