#pragma once

#include "game/core/text/GameTextField.h"

namespace game {

/// Every text on screen: a container whose origin is the anchored point of its one text field. It can also serve as an
/// input field, be drawn into an image, and scroll inside a window.
class GameTextSprite : public Sprite {
public:
    /// `text` is already looked up. `orientacjaTekstu` is the anchor code. `autoSize` aligns the lines, in place of the
    /// style's alignment. With a maximum width the text wraps at it; its height grows with the text.
    explicit GameTextSprite(std::string_view text = {}, int orientacjaTekstu = 5,
                            std::string_view textFormatId = DEFAULT_TEXT_STYLE, TextAlign autoSize = TextAlign::Left,
                            double maxWidthSize = 0, double leading = 0, bool inputField = false,
                            double maxHeightSize = 0);

    GameTextField* gameTextField() const { return _field; }
    const std::string& text() const { return _field->text(); }

    void changeText(std::string_view text) { _field->changeText(text); }
    void addExtraText(std::string_view text, bool removePreview = false) { _field->addExtraText(text, removePreview); }
    void setNewTextFormat(std::string_view textFormatId) { _field->setNewTextFormat(textFormatId); }
    void setMaxChar(int count) { _field->setMaxChars(count); }

    /// Scales the sprite down about its anchor, never up, until the text fits. A limit of 0 is no limit.
    void shrinkToFit(double maxWidth, double maxHeight = 0);

    /// The text at the scale at which it is shown, in an image as wide as the sprite and 1.5 times as high.
    Image toBitmapData() const;

    /// Shows a window of the text and moves it by `speed` pixels a frame: down until `loopY` if that is not 0, else
    /// right until `loopX`, and then round again. A window size of 0 stands for the sprite's own.
    void setScrollingParameters(double windowWidth = 0, double windowHeight = 0, double startX = 0, double startY = 0,
                                double loopX = 0, double loopY = 0, double speed = 2);
    void startScrolling();
    void stopScrolling();

    void remove() { removeFromParent(); }

private:
    void scroll();

    Ref<GameTextField> _field;
    Point _loop;
    double _speed = 0;
};

} // namespace game
