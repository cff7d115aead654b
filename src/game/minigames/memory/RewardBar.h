#pragma once

#include "game/adventure/particles/ParticleTrail.h"
#include "game/core/graphics/LibraryLease.h"

namespace game {

class BaseScene;

/// One of the slot machine's four bars. It counts found pairs of one kind across games, in the scene's progress record,
/// and holds a prize once it is full. The object itself is the glow over a full bar, which can be tapped.
class RewardBar : public Sprite {
public:
    static constexpr int COUNT = 4;

    /// Puts the bar's fill into `fillLayer`.
    RewardBar(int index, BaseScene* scene, const LibraryLease& library, Sprite& fillLayer);

    /// The type of the cards that count.
    std::string_view kind() const;
    bool full() const { return _full; }

    void countPair();
    /// Pays the prize of a full bar and gives the line that announces it.
    std::string takeAward();

protected:
    void onDestroy() override;

private:
    void store();
    void setProgressBar();
    void sparkle();
    void endSparkle();

    int _index;
    Weak<BaseScene> _scene;
    Ref<Sprite> _fill;
    Ref<Sprite> _sparks;
    std::optional<ParticleTrail> _sparkle;
    int _value = 0;
    bool _full = false;
};

} // namespace game
