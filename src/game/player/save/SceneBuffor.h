#pragma once

#include "game/player/save/SaveBuffor.h"

namespace game {

/// Progress on the adventure and mini-game islands: what is open, and each scene's points, anchors and high score. It
/// owns the rules that turn anchors into new scenes, and reports both to the quest tasks. `node` is "islands" or
/// "minigames".
class SceneBuffor : public SaveBuffor {
public:
    static constexpr char FILE_NAME[] = "sceneStats.xml";
    static constexpr std::string_view ISLANDS = "islands";

    explicit SceneBuffor(std::string folder);

    /// The records themselves; null for what is not unlocked.
    Xml islandRecord(int island, std::string_view node = ISLANDS) const;
    Xml sceneRecord(int island, int scene, std::string_view node = ISLANDS) const;

    /// Both first unlock whatever comes before, so that a record's position is its id.
    void unlockIsland(int island, std::string_view node = ISLANDS);
    void unlockScene(int island, int scene, std::string_view node = ISLANDS);
    void updateIsland(int island, bool visited = false, bool discovered = false, std::string_view node = ISLANDS);
    /// Records one result. An anchor in the newest open scene opens the next.
    void updateSceneStats(int island, int scene, int points, int anchors = 0, std::string_view node = ISLANDS);

    bool checkSceneAvailable(int island, int scene, std::string_view node = ISLANDS) const;
    int checkAvScenesCount(int island, std::string_view node = ISLANDS) const;
    /// -1 for a scene that is not open.
    int checkSceneAnchorsAmount(int island, int scene, std::string_view node = ISLANDS) const;
    int checkIslandAnchorsAmount(int island, std::string_view node = ISLANDS) const;
    /// The points that the next anchor needs, and that the last one needed.
    int checkSceneAnchors(int island, int scene, std::string_view node = ISLANDS) const;
    int checkLastSceneAnchors(int island, int scene, std::string_view node = ISLANDS) const;
    int checkScenePoint(int island, int scene, std::string_view node = ISLANDS) const;
    /// -1 for a scene that is not open.
    int checkSceneResolved(int island, int scene, std::string_view node = ISLANDS) const;
    double checkSceneAward(int island, int scene, std::string_view node = ISLANDS) const;
    int checkSceneXpReward(int island, int scene, std::string_view node = ISLANDS) const;
    int checkSceneEnergyCost(int island, int scene, std::string_view node = ISLANDS) const;
    int checkSceneHightScore(int island, int scene, std::string_view node = ISLANDS) const;
    /// True for a new high score.
    bool checkAndUpdateSceneHightScore(int island, int scene, int score, std::string_view node = ISLANDS);

    /// Values that a mini-game keeps under names of its own.
    void changeUniqueValueScene(int island, int scene, std::string_view name, std::string_view value,
                                std::string_view node = ISLANDS);
    std::string checkUniqueValueScene(int island, int scene, std::string_view name,
                                      std::string_view node = ISLANDS) const;

protected:
    bool isSound(const Xml& document) const override;

private:
    void recordIsland(int island, std::string_view node);
    void recordScene(int island, int scene, std::string_view node);
    void addAnchors(int island, int scene, int anchors, std::string_view node);
};

} // namespace game
