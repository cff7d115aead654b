#pragma once

#include "game/adventure/scenes/BaseSceneHOFD.h"
#include "game/adventure/scenes/PlayClock.h"
#include "game/adventure/scenes/SearchScore.h"

namespace game {

class HintParticleSystem;
class HOPunishWindow;
class ParticleSystem;
class SceneMenu;
struct ParticleEvent;

/// The course of a search, whatever is being looked for: score and combos, play time, penalties for hurried taps, hints
/// and the hand-over to the results window. Subclasses say what is hidden where, and what a find looks like.
class SearchScene : public BaseSceneHOFD {
public:
    SearchScene(int mapId, int sceneId, const SearchRules& rules);

    void create(bool byReset = false) override;
    void dismantle() override;

    const PlayClock& clock() const { return _clock; }

protected:
    void setUp() override;

    /// The data file's folder, "ho" or "fd".
    virtual std::string_view dataFolder() const = 0;
    virtual Ref<SceneMenu> createMenu() = 0;
    /// The id of the animation that flies with the hint.
    virtual std::string hintAnimation() const = 0;
    /// Lays out a new or a resumed play over the picture. False when the data cannot make one.
    virtual bool createItems(const Xml& data) = 0;
    /// Tells the menu what is left to find.
    virtual void refreshMenu() = 0;

    /// What the click was aimed at, if anything.
    virtual DisplayObject* tappedObject(PointerEvent& click);
    /// True when that is a find, which has then been taken off the list.
    virtual bool clickedItem(DisplayObject* target) = 0;
    virtual void missed(double sinceLastTap);
    virtual bool isCompleted() const = 0;
    virtual Point getHintDestPoint() const = 0;

    /// Opens the results window when the moment is right: by default, once the last flight has landed.
    virtual void awaitResults();
    void loadResults();
    virtual void openResults(SceneResult result) { showStatsWindow(result); }

    /// Starts a burst that carries `object` across the picture.
    ParticleSystem& launch(DisplayObject* object, Point from, Point to, int particles, double timeStep);

    /// The root of a resume file, holding score and time; and the way back.
    Xml resumeDocument() const;
    void restoreParams(const Xml& document);

    void eventLostFocus() override;
    void eventGainFocus() override;

    Ref<SceneMenu> _menu;
    PlayClock _clock;

private:
    void startPlay();
    void eventTapScene(PointerEvent& click) override;
    void found();
    void playerBlocked();
    void showPunishWindow();
    /// Takes that much off the time left for the bonus.
    void subtractTime(double seconds);
    void showHint();
    Point getHintStartPoint() const;
    void followHint(ParticleEvent& event);
    void setHintActive(bool active);
    void sceneComplete();
    void checkFlights();

    SearchRules _rules;
    SearchScore _score;
    Ref<HintParticleSystem> _hintParticleSystem;
    /// Kept to the end of the play, because their sparks outlive the flights.
    std::vector<Ref<ParticleSystem>> _flights;
    LibraryLease _punishLibrary;
    Weak<HOPunishWindow> _punishWindow;
    /// Pending while taps are refused after a penalty.
    Call _block;
};

} // namespace game
