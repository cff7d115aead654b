#pragma once

#include "game/Prelude.h"
#include "game/adventure/scenes/SceneResult.h"

namespace game {

/// What sets one kind of search apart from the others. Times are milliseconds unless they say otherwise.
struct SearchRules {
    double comboDuration = Constants::HOFD_COMBO_DURATION;
    int comboBonus = Constants::HOFD_COMBO_BONUS;
    /// Whether a combo find earns the points of a plain find on top of its bonus.
    bool pointsOnCombo = true;
    bool roundsGold = true;
    bool birdLeavesWithHint = true;
    double fastClickTime = Constants::HO_FAST_CLICK_TIME;
    double fastBadClicksLimit = Constants::HO_FAST_BAD_CLICKS_LIMIT;
    double clickBlockSeconds = Constants::HO_CLICK_BLOCK_TIME;
};

/// The running score of one search: finds, combos, hurried misses and hints.
class SearchScore {
public:
    explicit SearchScore(const SearchRules& rules = {}) : _rules(rules) {}

    void addFind(double now);
    /// The length of the chain that the last find belongs to: 1 for a plain find, 2 when a combo starts.
    int comboValue() const { return _comboValue; }
    /// True when the miss is one hurried tap too many, which costs points. `sinceLastTap` is -1 for a first tap.
    bool addMiss(double sinceLastTap);
    void addHint() { ++_hintUsage; }

    SceneResult result(int seconds, double award) const;

    /// Combos and hurried taps start afresh in a resumed play.
    void readFrom(const Xml& params);
    void writeTo(const Xml& params) const;

private:
    SearchRules _rules;
    /// Includes the combo bonus and may be negative.
    int _baseScore = 0;
    int _comboBonus = 0;
    int _hintUsage = 0;
    /// Counts through the whole play, so a second chain starts richer than the first.
    int _comboCounter = 1;
    int _comboValue = 0;
    int _fastClickCounter = 0;
    std::optional<double> _timeLastFound;
};

} // namespace game
