#pragma once

#include "game/Prelude.h"
#include "game/quests/tutorial/TutorialEvent.h"

namespace game {

class GameObjectSprite;
class TutorialArrow;
class TutorialTextField;
class TutorialWindow;

/// Leads a new player through a fixed chain of tutorials, each a list of named steps. A step shows its speech window
/// and arrow, applies its locks and lasts until some part of the game reports it; a report of any other step is
/// ignored.
class TutorialManager : public EventDispatcher {
public:
    TutorialManager(int stageWidth, int stageHeight);

    /// The newest manager; null while there is no game.
    static TutorialManager* tm();

    // The three questions and the report, for callers that may run while there is no manager.
    static bool anyRunning();
    static bool running(std::string_view tutorial);
    static bool atStep(std::string_view tutorial, std::string_view step);
    static void report(std::string_view tutorial, std::string_view step);

    /// Reads the loaded save and rebuilds the tutorial that was running, without starting it.
    void startTutorials();
    /// Starts the named tutorial if it is still new, or starts the rebuilt one over from its first step.
    void activeTutorial(std::string_view name = {});
    /// Ends the step if it is the current one. With no tutorial running, the step "begin" starts the tutorial.
    void completeTutorialTask(std::string_view tutorial, std::string_view step = "begin");

    bool isAnyTutorialActive() const { return bool(_tutorial); }
    bool isTutorialActive(std::string_view tutorial) const;
    bool isTaskOfTutorialActive(std::string_view tutorial, std::string_view step) const;

    /// Whether the current step has an arrow.
    bool arrow() const { return _stepHasArrow; }
    /// Aims the arrow, and shows it. A scene arrow takes an island point. A screen arrow takes a point that is
    /// multiplied by the factors; -1 stands for the factor from the design space to the stage.
    void setArrowPosition(Point point, double scaleX = -1, double scaleY = -1);
    /// Aims a screen arrow at the centre of something on the stage.
    void setArrowTo(const DisplayObject& target);
    /// Aims a scene arrow at a solid spot near the middle of an island object.
    void setArrowToObject(const GameObjectSprite& view);
    /// Places the arrow on the stage again, after the camera has moved.
    void correctArrowPostion();
    /// With `clear`, the step has no arrow from here on. Answers whether it was visible.
    bool hideTutorialArrow(bool clear = false);
    void showTutorialArrow();
    bool hideTutorialWindow();
    void showTutorialWindow();

    // For popups that cover the overlays. Until the popup lets go, nothing else can show them.
    void hideTutorialArrowByWindow();
    void hideTutorialWindowByWindow();
    void showTutorialArrowByWindow();
    void showTutorialWindowByWindow();
    /// Both of a pair at once, on the newest manager if there is one.
    static void coverOverlays();
    static void uncoverOverlays();

    void destroyTutorialTextField();

    void blockPlayer();
    void unlockPlayer();
    void blockMovingGameScene();
    void unlockMovingGameScene();

protected:
    void setUp() override;
    void onDestroy() override;

private:
    Xml currentStep() const { return _tutorial.child(_step); }
    bool beginIfNew(std::string_view name);
    void startStep(int index);
    void nextStep();
    void endTutorial();

    void runStepActions();
    void startWakingStep(const std::string& step);
    void startChoppingStep(const std::string& step);
    void startBuildingStep(const std::string& step);
    void startShipyardStep(const std::string& step);
    void startVoyageStep(const std::string& step);
    static void setHarbourSelectable(bool selectable);
    void onMarketLoaded();
    void throwFirstGifts();
    static void pointAtMenuButton(const std::string& name);
    void pointAndGlideTo(Point point);
    void pointAtShipyard(Point offset);
    void pointAtSpecialItem(const std::string& id, bool withCamera);
    void pointAtTree();
    void pointAtQuestIcon(int index);
    void retryPointing(std::function<void()> attempt);

    void newTutorialWindow(const Xml& step);
    void deleteTutorialWindow();
    void newTutorialArrow(const Xml& step);
    void showTextLine(Point centre, std::string_view textId);

    int _stageWidth;
    int _stageHeight;
    /// The statuses as they were when the game was loaded.
    Xml _savedStatuses;
    /// The running tutorial's element in the data, and the index of its current step.
    Xml _tutorial;
    int _step = 0;
    Call _pointingRetry;

    Ref<TutorialWindow> _window;
    Ref<TutorialArrow> _arrow;
    Ref<TutorialTextField> _textLine;
    bool _stepHasArrow = false;
    bool _hideArrow = false;
    bool _hideWindow = false;
};

} // namespace game
