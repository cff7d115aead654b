/*
 * Keeps, draws and pays out one reward bar, described by a row of a fixed table. The constructor
 * reads the count and the full flag from the scene's unique values, and store writes both back
 * after each change and redraws. countPair turns a completed count into a held prize, and
 * takeAward clears that prize and pays it. The fill lives in another layer than the glow, so the
 * two are positioned separately.
 */
#include "game/minigames/memory/RewardBar.h"

#include "game/adventure/scenes/BaseScene.h"
#include "game/core/Shortcuts.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/InventorBuffor.h"

namespace game {
namespace {

struct Bar {
    const char* kind;
    const char* textId;
    int prize;
    void (*pay)(int prize);
    double left;
    double length;
};

// The order matters: a bar's index picks its row here and also its pictures, progressBar_0 to
// progressBar_3. The payments capture nothing, as they have to convert to plain function pointers.
constexpr std::array<Bar, RewardBar::COUNT> BARS{{
    {"energy", "energy", Constants::MG_0_1_ENERGY_REWARD,
     [](int prize) { SaveManager::inventor()->addConsumable("m_energy_con_res_2", prize, "energy"); }, 209, 194},
    {"food", "food", Constants::MG_0_1_FOOD_REWARD,
     [](int prize) { SaveManager::inventor()->addConsumable("m_food_con_res_3", prize, "food"); }, 437, 185},
    {"exp", "experience", Constants::MG_0_1_EXP_REWARD, [](int prize) { currentPlayer()->updateExperience(prize); },
     663, 185},
    {"rep", "reputation", Constants::MG_0_1_REP_REWARD, [](int prize) { currentPlayer()->updateReputation(prize); },
     885, 199},
}};

constexpr double TOP = 687;
constexpr double FIRST_GLOW_X = 189;
constexpr double GLOW_PITCH = 225;
/// The share of a bar that its pairs fill; the rest, with the bar's emblem, always shows.
constexpr double COUNTED_SHARE = 0.85;
constexpr char FULL_SUFFIX[] = "_full";

} // namespace

RewardBar::RewardBar(int index, BaseScene* scene, const LibraryLease& library, Sprite& fillLayer)
    : _index(index), _scene(scene), _fill(fillLayer.add<Sprite>()) {
    const Bar& bar = BARS[index];
    const Ref<Bitmap> picture = library.bitmap(fmt::format("progressBar_{}", index));
    picture->setWidth(bar.length);
    _fill->addChild(picture);
    _fill->setXY(bar.left, TOP);
    addChild(library.bitmap(fmt::format("progressBarGlow_{}", index)));
    setXY(FIRST_GLOW_X + index * GLOW_PITCH, TOP);
    _sparks = add<Sprite>();
    _sparks->ignoreInput();

    const int stored = std::clamp(parseInt(scene->checkUniqueValueScene(bar.kind)), 0, Constants::MG_0_1_MAX_PROGRESS);
    // A stored count at the maximum is read as a full bar with an empty count. If the maximum were
    // 10, a stored 10 would give 0 and full, while a stored 7 stays 7 and is full only if the flag
    // says so.
    _value = stored % Constants::MG_0_1_MAX_PROGRESS;
    _full = _value != stored || scene->checkUniqueValueScene(std::string(bar.kind) + FULL_SUFFIX) == "1";
    setProgressBar();
}

void RewardBar::onDestroy() {
    endSparkle();
    Sprite::onDestroy();
}

std::string_view RewardBar::kind() const {
    return BARS[_index].kind;
}

void RewardBar::countPair() {
    // The count starts again from 0 while the prize is held, so later pairs already count towards
    // the next one. The flag holds one prize at most.
    if (++_value == Constants::MG_0_1_MAX_PROGRESS) {
        _value = 0;
        _full = true;
        sparkle();
    }
    store();
}

// Does not check that the bar is full; callers must. The cleared flag is stored before the
// payment, so whatever the payment sets off finds the bar already emptied.
std::string RewardBar::takeAward() {
    const Bar& bar = BARS[_index];
    _full = false;
    store();
    bar.pay(bar.prize);
    return fmt::format("+{} {}", bar.prize, textOf(bar.textId));
}

void RewardBar::store() {
    _scene->changeUniqueValueScene(kind(), std::to_string(_value));
    _scene->changeUniqueValueScene(std::string(kind()) + FULL_SUFFIX, _full ? "1" : "0");
    setProgressBar();
}

void RewardBar::setProgressBar() {
    const double length = BARS[_index].length;
    const double missing = _full ? 0 : 1 - 1.0 * _value / Constants::MG_0_1_MAX_PROGRESS;
    // Scrolling moves the picture left and cuts off the missing part. For a length of 194, half a
    // count hides 0.5 * 194 * 0.85 = 82.45 pixels, and an empty count hides 164.9, leaving 29.1 in
    // view.
    _fill->setScrollRect(Rect{missing * length * COUNTED_SHARE, 0, length, _fill->childAt(0)->height()});
    setVisible(_full);
}

void RewardBar::sparkle() {
    endSparkle();
    const Rect glow = childAt(0)->boundsInParent();
    _sparkle.emplace(Constants::HOFD_HINT_PARTICLES, Constants::HOFD_HINT_PARTICLE_LIFE_TIME);
    _sparkle->start(*_sparks, {}, Constants::HOFD_HINT_PARTICLE_MAX_INIT_TIME);
    for (HintParticle* particle : _sparkle->particles())
        particle->setPoint({randomReal() * glow.width, randomReal() * glow.height});
    after(this, Constants::HOFD_HINT_PARTICLE_LIFE_TIME, &RewardBar::endSparkle);
}

void RewardBar::endSparkle() {
    // Drops the pending end of an earlier sparkle, which would otherwise cut a newer one short or
    // fire after the bar is destroyed.
    cancelCalls(this);
    if (_sparkle)
        _sparkle->destroy();
    _sparkle.reset();
}

} // namespace game
