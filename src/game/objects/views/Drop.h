#pragma once

#include "game/Prelude.h"

namespace game {

/// One reward lying on the island. It pays exactly once: when tapped, when all drops are collected, or by itself after
/// 10 to 20 s.
class Drop : public Sprite {
public:
    /// `name` is a picture of the library "drop".
    Drop(const std::string& name, std::string type, int amount, std::function<void()> pay);

    const std::string& type() const { return _type; }
    int amount() const { return _amount; }

    /// Throws the drop in an arc.
    void fly(Point from, Point to);
    Point landing() const { return _landing; }
    /// Puts the drop on its layer, from which moment it can pay.
    void addToParent(Sprite* layer);
    void remove() { removeFromParent(); }
    /// Takes the drop off its layer, then pays it.
    void eventTapDrop();

private:
    void squash();

    std::string _type;
    int _amount;
    Point _landing;
    std::function<void()> _pay;
};

} // namespace game
