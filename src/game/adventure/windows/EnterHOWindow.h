#pragma once

#include "game/core/popups/PopupWindow.h"

namespace game {

class Button;

/// Asks whether to enter a scene. If the answer is yes, it raises `HO_CLICKED` as its closing completes.
class EnterHOWindow : public PopupWindow {
public:
    static constexpr char HO_CLICKED[] = "HO_CLICKED";

    /// With `fourAnchors` it warns that the scene now pays less.
    EnterHOWindow(int stageWidth, int stageHeight, bool fourAnchors);

    void show() override;
    void hide(Delay hideTime = {}) override;
    void close(Delay closeTime = {}) override;
    void activate() override;
    void deactivate() override;
    void keyboardBack() override { eventCancel(); }

protected:
    void windowClosingComplete() override;

private:
    void eventEnter();
    void eventCancel();

    Ref<Button> _enterBtn;
    Ref<Button> _closeBtn;
    bool _entered = false;
};

} // namespace game
