#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class GameTextSprite;
class ProgressBar;

/// The download window of the expansion archives. It lies on the start menu and is not queued.
class ExpansionWindow : public Sprite {
public:
    /// A single exit button replaces both others.
    enum ButtonType { DOWNLOAD_BUTTON, EXIT_BUTTON, SINGLE_EXIT_BUTTON };

    ExpansionWindow(int stageWidth, int stageHeight);

    void changeHeaderText(std::string_view text);
    void changeInfoText(std::string_view text);
    void addButton(std::string_view textId, ButtonType type, int x = 115);

    /// The bar stops at its ends; its text shows the percentage as given.
    void updateProgress(int percent);
    void showProgress() { _cover->setVisible(false); }
    void hideProgress() { _cover->setVisible(true); }

    void close() { removeFromParent(); }
    ProgressBar* progressBar() const { return _progressBar; }

private:
    Ref<ProgressBar> _progressBar;
    Ref<Bitmap> _cover;
    Ref<GameTextSprite> _stateText;
    Ref<GameTextSprite> _infoText;
    Ref<Button> _acceptBtn;
    Ref<Button> _closeBtn;
};

} // namespace game
