#pragma once

#include "game/adventure/scenes/SceneResult.h"
#include "game/core/popups/PopupWindow.h"

namespace game {

class BaseScene;
class Button;

/// The results of a finished scene of any kind. When first shown it books the score as points and anchors and reports
/// the completion to the quests; the scene pays at its `CREATED` notice. It leads back to the map or into a replay.
class HOStatsWindow : public PopupWindow {
public:
    /// Must be loaded before the window is made.
    static constexpr char LIBRARY[] = "hoCompleteWindow";
    static constexpr char CREATED[] = "statsWindowCreated";

    HOStatsWindow(int stageWidth, int stageHeight, const SceneResult& result, BaseScene* scene);

    /// As shown: a scene that already held all its anchors earns a quarter.
    const SceneResult& result() const { return _result; }

    void refresh() override;
    void show() override;
    void hide(Delay hideTime = {}) override;
    void activate() override;
    void deactivate() override;
    void keyboardBack() override;

protected:
    void setUp() override;

private:
    void createButtons();
    void createScores();
    void createRewards();
    void createHighScoreBadge();
    void generateProgressBar();
    void pointAtAnchors() const;

    void bookScore();
    void reportCompletion() const;

    void eventLeave();
    void eventPlayAgain();
    void eventReplayReady();
    void eventShare();

    SceneResult _result;
    Weak<BaseScene> _scene;
    Ref<Sprite> _anchorPanel;
    Ref<Button> _closeBtn;
    /// OK in the tutorial, which has no share button.
    Ref<Button> _playAgainBtn;
    Ref<Button> _shareBtn;
    bool _inTutorial = false;
    bool _sceneUpdate = false;
    bool _replaying = false;
};

} // namespace game
