#pragma once

#include "game/Prelude.h"

namespace game {

class GameTextSprite;

/// How a button's face follows the pointer: pressed while it is held, swapped by each click, or left to the owner.
enum class ButtonKind { Push, Toggle, Passive };

/// Everything about a button but its faces. Name what differs: `ButtonOptions{.text = ok, .style = "BTN_TEXT"}`.
struct ButtonOptions {
    /// Already looked up; "" for no text.
    std::string text{};
    std::string style{};
    ButtonKind kind = ButtonKind::Push;
    /// The anchor code of the face.
    int align = 5;
    /// Whether it starts on its on face.
    bool state = false;
    /// The anchor code of the text, which is also the point of the face that it stands at.
    int textAlign = 5;
    double textOffsetX = 0;
    double textOffsetY = 0;
    TextAlign textAutoSize = TextAlign::Left;
    double textLeading = 0;
    std::string name{};
};

/// One text of a button.
struct ButtonText {
    Ref<GameTextSprite> textSprite;
    double offsetX = 0;
    double offsetY = 0;
    int align = 5;
};

/// The button of every screen: a face and any number of texts. It only shows and sounds; its owner listens for
/// `PointerEvent::CLICK`, which a disabled button still delivers, or uses `onClick`.
class Button : public Sprite {
public:
    Button(Image btnOn, Image btnOff, Image btnInactive = {}, const ButtonOptions& options = {});
    Button(Image btnOn, Image btnOff, const ButtonOptions& options);

    /// Runs `action` at each click that finds the button enabled. `removeListeners(owner)` undoes it.
    void onClick(Object* owner, std::function<void()> action);

    void addNewText(std::string_view text, std::string_view textFormatId, int textAlign = 5, double textOffsetX = 0,
                    double textOffsetY = 0, TextAlign textAutoSize = TextAlign::Left);
    void changeTextPosition(int index, double newX, double newY);

    /// All three are null when there is no such text.
    const ButtonText* text(int index) const;
    GameTextSprite* gameTextSprite() const { return gameTextSpriteAt(0); }
    GameTextSprite* gameTextSpriteAt(int index) const;

    /// The face.
    Bitmap* content() const { return _content; }

    /// Without an inactive face a disabled button looks the same.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// To replace all three faces of a disabled button, set the inactive one last.
    const Image& btnOn() const { return _btnOn; }
    void setBtnOn(Image face);
    const Image& btnOff() const { return _btnOff; }
    void setBtnOff(Image face);
    const Image& inactive() const { return _btnInactive; }
    void setInactive(Image face);

    /// Shows a press of half a second, without a click.
    void animateDownAndUpAction();

    void remove() { removeFromParent(); }

protected:
    /// An empty face leaves the old one showing.
    void showFace(const Image& face);
    /// Places the face by its anchor code and the texts on the face.
    void setPos();

private:
    void onPress();
    void onRelease();
    void onToggle();

    Ref<Bitmap> _content;
    Image _btnOn;
    Image _btnOff;
    Image _btnInactive;
    std::vector<ButtonText> _vecTexts;
    int _align;
    bool _currentState;
    bool _click;
    bool _enabled = true;
    bool _held = false;
};

} // namespace game
