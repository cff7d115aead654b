#pragma once

#include "game/windows/shortage/ObstacleWindow.h"

namespace game {

class GameUniqueBuilding;
class QuestWindow;

/// Explains why the player cannot sail or reach a quest's goal, and offers the shortcut if there is one: feeding the
/// crew, finishing the ship, or the market.
class CannotEnterMapWindow : public ObstacleWindow {
public:
    /// `mode` is one of `Constants::CEMW_`. A shortcut also closes the quest window that asked.
    CannotEnterMapWindow(int stageWidth, int stageHeight, int mode = 0, QuestWindow* window = nullptr);

    int mode() const { return _mode; }
    /// The hungry mini-game building.
    GameUniqueBuilding* gameObject() const { return _gameObject; }
    void setGameObject(GameUniqueBuilding* building);

private:
    enum class Remedy { Acknowledge, Market, Feed, Finish, None };

    /// `topic` is the middle of the ids of the two texts; `missing` fills their placeholder.
    struct Obstacle {
        std::string topic;
        Remedy remedy = Remedy::None;
        int missing = 0;
    };

    void build() override;
    Obstacle findObstacle() const;
    static Obstacle findObstacleToSailing();
    void addChoices(Remedy remedy);
    int mouthsToFeed() const;
    std::string feedCaption() const;

    void takeShortcut(void (CannotEnterMapWindow::*shortcut)());
    void feed();
    void finishShip();
    void goToMarket();

    int _mode;
    Weak<QuestWindow> _questWindow;
    Weak<GameUniqueBuilding> _gameObject;
    Ref<Button> _feedButton;
};

} // namespace game
