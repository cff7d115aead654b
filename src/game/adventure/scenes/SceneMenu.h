#pragma once

#include "game/core/graphics/LibraryLease.h"

namespace game {

class AnimatedObject;
class Button;
class ComboPanel;

/// The bar along the bottom of a search: MENU, HINT with its bird, the hourglass, a note for newcomers and the combo
/// sign. It raises `GameEvent::MENU` and `HINT`, and lets taps on anything else through to the picture.
class SceneMenu : public Sprite {
public:
    struct Look {
        /// Holds the bird, the note and the combo sign, which appear when it has loaded.
        std::string library;
        std::string panel;
        /// "ho" or "fd": how the names of the buttons' faces and of the note's picture begin.
        std::string prefix;
        std::string bird;
        std::string infoTextId;
        double comboSeconds = 0;
    };

    void setEnableMenuBtn(bool enabled);
    void setEnableHintBtn(bool enabled);
    void setBirdVisible(bool visible) { _bird->setVisible(visible); }

    void showCombo(int value);
    void resetCombo(int value);
    /// Slides the note away for good.
    void hideGameInfo();

    /// Starts the stopped hourglass with that many seconds gone.
    void setBonusTime(int seconds);
    void stopHourglass();
    const AnimatedObject& hourglass() const { return *_hourglassAnim; }

    /// On the stage.
    double getPanelHeight() const { return _panel->height() * scaleY(); }

protected:
    explicit SceneMenu(Look look);

    void setUp() override;
    void onDestroy() override;
    /// Adds the pieces that come from the look's library.
    virtual void createMenuComponents();

    Ref<Bitmap> _panel;
    LibraryLease _library;

private:
    Ref<Button> addMenuButton(std::string_view face, std::string_view textId, Point center);
    void createHourglass();
    void createInfoPanel();
    void eventMenu();
    void eventHint();

    Look _look;
    Ref<Button> _menuBtn;
    Ref<Button> _hintBtn;
    Ref<Sprite> _bird;
    Ref<AnimatedObject> _hourglassAnim;
    Ref<Sprite> _infoPanel;
    Ref<ComboPanel> _combo;
    bool _isHidden = false;
};

} // namespace game
