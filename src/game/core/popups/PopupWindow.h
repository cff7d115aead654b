#pragma once

#include "game/Prelude.h"
#include "game/core/SpecialKeysManager.h"

namespace game {

/// The notices of a popup window, raised on the window itself.
namespace PopupEvent {
inline constexpr char HIDING_COMPLETE[] = "HIDING_COMPLETE";
inline constexpr char CLOSING_COMPLETE[] = "CLOSING_COMPLETE";
} // namespace PopupEvent

/// The base of every window that opens over a screen: a dark backdrop that takes all input, with `_content` above it.
/// The `PopupManager` shows it, hides it behind newer windows, and destroys it once it has closed.
class PopupWindow : public Sprite, public ISpecialKeys {
public:
    /// Seconds until the notice; none stands for the window's own default, which is 0 here. A window that animates its
    /// exit overrides `hide` and `close`, starts its tween and passes `delay.value_or(ITS_TIME)` on.
    using Delay = std::optional<double>;

    PopupWindow(int stageWidth, int stageHeight);

    /// Resets the flags and puts a backdrop beneath all children, in place of the one before.
    virtual void refresh();

    virtual void addToParent(Sprite* parent) { parent->addChild(this); }
    virtual void remove() { removeFromParent(); }

    /// Add and remove the listeners of the window's buttons.
    virtual void activate() {}
    virtual void deactivate() {}

    /// Joins the back-key stack, activates and becomes visible.
    virtual void show();
    virtual void hide(Delay hideTime = {});
    /// A second call does nothing.
    virtual void close(Delay closeTime = {});

    void keyboardBack() override { close(); }

    /// True from `show` until a hide or a close has completed.
    bool isShown() const { return _isShown; }
    bool isHiding() const { return _hiding.pending(); }
    bool isClosing() const { return _isClosing; }
    /// False for a window that stays visible under newer ones.
    bool hideWhenPopup() const { return _hideWhenPopup; }

protected:
    /// An override does its own work first and calls the base last: the queue moves on at these notices.
    virtual void windowHidingComplete();
    virtual void windowClosingComplete();

    /// Centres the content, or keeps it near the top or on the bottom edge when the stage leaves little room.
    virtual void setPosition();

    /// For a window that lets the screen beneath show and take input.
    void removeBackdrop();

    /// Deactivates the window. Its children are only let go of.
    void onDestroy() override;

    int _stageWidth;
    int _stageHeight;
    /// Empty at first, and already a child.
    Ref<Sprite> _content;
    Ref<Sprite> _bgSprite;
    bool _isShown = false;
    bool _hideWhenPopup = true;

private:
    Call _hiding;
    bool _isClosing = false;
};

} // namespace game
