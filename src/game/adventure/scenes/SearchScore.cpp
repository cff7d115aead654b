/*
 * Keeps the running score of a search and turns it into a result. Finds that follow each other
 * quickly form a chain with growing bonuses, while hurried misses add up to a penalty. `result`
 * adds time and hint bonuses and works out the gold without changing the score.
 */
#include "game/adventure/scenes/SearchScore.h"

namespace game {
namespace {

/// Far above any real score, and low enough that sums of stored values cannot overflow.
constexpr int STORED_LIMIT = 100'000'000;

int storedValue(const Xml& params, std::string_view name) {
    return std::clamp(params.intAttr(name), -STORED_LIMIT, STORED_LIMIT);
}

} // namespace

void SearchScore::addFind(double now) {
    const bool isCombo = _timeLastFound && now - *_timeLastFound <= _rules.comboDuration;
    _timeLastFound = now;
    _fastClickCounter = 0;
    // The time allowed runs from the previous find, not from the start of the chain, so a chain
    // can go on as long as the finds keep coming.
    _comboValue = isCombo ? _comboValue + 1 : 1;
    if (!isCombo || _rules.pointsOnCombo)
        _baseScore += Constants::HOFD_POINTS_REWARD;
    if (isCombo) {
        // With a combo bonus of 10, the first combo find earns 10, the next 20 and the one after
        // 30.
        const int bonus = _comboCounter++ * _rules.comboBonus;
        _comboBonus += bonus;
        _baseScore += bonus;
    }
}

bool SearchScore::addMiss(double sinceLastTap) {
    const bool hurried = sinceLastTap >= 0 && sinceLastTap <= _rules.fastClickTime;
    // A slow miss leaves the counter as it is; a find or a penalty sets it back to 0. With a limit
    // of 3, the third hurried miss is punished.
    if (!hurried || ++_fastClickCounter < _rules.fastBadClicksLimit)
        return false;
    _fastClickCounter = 0;
    _baseScore -= Constants::HOFD_BADCLICK_PUNISH;
    return true;
}

SceneResult SearchScore::result(int seconds, double award) const {
    SceneResult result{.baseScore = _baseScore,
                       .comboBonus = _comboBonus,
                       .timeBonus = std::max(0, toInt(Constants::HOFD_TIME_LIMIT - seconds)),
                       .hintBonus = hintBonusAfter(_hintUsage)};
    // Penalties cost gold in full, although the base score is never shown below 0.
    const double gold = result.total() * award;
    result.gold = _rules.roundsGold ? roundToInt(gold) : toInt(gold);
    // Raised to 0 only after the gold is known: a base of -50 with a time bonus of 200 pays for
    // 150.
    result.baseScore = std::max(0, _baseScore);
    return result;
}

void SearchScore::readFrom(const Xml& params) {
    _hintUsage = storedValue(params, "hint");
    _baseScore = storedValue(params, "baseScore");
    _comboBonus = storedValue(params, "comboBonus");
}

void SearchScore::writeTo(const Xml& params) const {
    params.set("hint", _hintUsage).set("baseScore", _baseScore).set("comboBonus", _comboBonus);
}

} // namespace game
