#pragma once

#include "game/adventure/scenes/BaseScene.h"

namespace game {

class ComboPanel;

/// What every mini-game shares and no rule of its own: layers stretched over the stage, a build that is spread over
/// several frames, a clock that counts frames, the score and the combo sign. A replay keeps what has been built.
class BaseMiniGame : public BaseScene {
public:
    /// Null when no game has these ids.
    static Ref<BaseMiniGame> makeMiniGame(int mapId, int sceneId);
    /// Switches to the game; for an unknown one, the map is shown again.
    static void addMiniGame(int mapId, int sceneId);

    BaseMiniGame(int mapId, int sceneId);

    void create(bool byReset = false) override;
    void activate() override;
    void deactivate() override;
    void dismantle() override;

    /// Seconds of play.
    double time() const { return _time; }

protected:
    void onDestroy() override;

    /// Whether a game can be made from `_xmlGame`.
    virtual bool hasUsableData() const = 0;
    /// Builds the surroundings, once the library has loaded.
    virtual void preCreate() = 0;
    /// One small step of the build; true when nothing is left to do.
    virtual bool partCreate() = 0;
    /// Sets out a game, first or replayed: that of the resume file `saved`, unless it is null.
    virtual void postCreate(const Xml& saved);
    /// The resume file, if a game can be resumed from it.
    virtual Xml loadSavedGame() const { return loadResumeFile(); }

    virtual void eventClickScene(PointerEvent& click) = 0;

    void startTimer();
    void stopTimer();
    void resetTimer() { setTime(0); }

    /// Scores a pair, or a failed attempt at one, which ends the run of quick pairs.
    void updateScore(bool found);
    void countHint() { ++_hintUsage; }
    virtual void sceneComplete();

    /// The root of a resume file, holding score and time.
    Xml resumeDocument() const;

    Xml _xmlGame;
    /// Bottom to top. None takes taps itself; the combo sign lies below the menu.
    Ref<Sprite> _bgLayer;
    Ref<Sprite> _gameLayer;
    Ref<Sprite> _fgLayer;
    Ref<Sprite> _menuLayer;
    Ref<ComboPanel> _combo;
    /// Placed by `preCreate`; it is cut shorter as the time bonus runs out.
    Ref<Bitmap> _timeBar;

private:
    void createLayers();
    void beginCreation();
    void continueCreation();
    void startGame(const Xml& saved);
    void setTime(double seconds);
    void eventTimer();
    SceneResult result() const;

    Ref<Sprite> _content;
    double _time = 0;
    double _baseScore = 0;
    double _comboScore = 0;
    int _comboCounter = 0;
    /// The game time of the last attempt at a pair.
    double _lastClickTime = 0;
    int _hintUsage = 0;
};

} // namespace game
