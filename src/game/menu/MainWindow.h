#pragma once

#include "game/core/SpecialKeysManager.h"
#include "game/core/clock/Inertial.h"
#include "game/menu/MenuWindow.h"

namespace game {

class AnimatedObject;

/// The column of buttons in the middle of the start menu, from PLAY down to the news with its rocking bottle. PLAY
/// first checks the device's clock, and the back key asks whether to quit.
class MainWindow : public MenuWindow, public Inertial, public ISpecialKeys {
public:
    explicit MainWindow(Menu* menu);

    void activate() override;
    void deactivate() override;

    /// Rocks the bottle, and asks for the next time.
    void onTimerEvent(int id = -1) override;
    void keyboardBack() override;

    double getDefaultXPos() const;
    double getDefaultYPos() const;

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void addPanel();
    Button* addMenuButton(std::string_view textId, std::function<void()> action, double labelLift = 0);
    void addNewsButton();
    Point nextButtonPosition() const;

    void play();
    void openCredits();
    void openInformation(int type);
    void openPrivacyPage();

    double _panelWidth = 0;
    std::vector<Ref<Button>> _menuButtons;
    Ref<Button> _btnPrivacyPolicy;
    Ref<AnimatedObject> _animatedBottle;
};

} // namespace game
