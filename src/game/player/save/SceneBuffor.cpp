/*
 * Records the player's progress through islands and their scenes, separately for the adventure and
 * the mini games, which the node argument tells apart. Unlocking copies a scene's rules from the
 * game data into the save, and later questions are answered from that record. Finished scenes
 * enter through updateSceneStats, which adds points and anchors; an anchor in the newest open
 * scene unlocks the next one. Unlocks and new anchors are announced to quest tasks along the way.
 */
#include "game/player/save/SceneBuffor.h"

#include "game/core/Constants.h"
#include "game/core/data/XMLContainer.h"
#include "game/quests/GameplayManager.h"
#include "game/quests/TaskEvents.h"

namespace game {

namespace {

/// The last scene of an island is bought rather than earned, and is not counted among the open ones.
constexpr int EARNED_SCENES = Constants::SCENES_AMOUNT - 1;
// These two apply only while a scene has no record; otherwise the values copied at its unlocking
// count.
constexpr int DEFAULT_XP_REWARD = 5;
constexpr int DEFAULT_ENERGY_COST = 5;

struct SceneStatsParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        root.append("ship");
        root.append(Constants::HOFD_GAME_TYPE).set("available", "false").set("amount", 0);
        loadToGame(root);
    }

    // As the only parser it is given the root, not a section. This adds the mini games to a save
    // that lacks them, and leaves existing progress alone.
    void loadToGame(const Xml& root) override {
        if (!root.child(Constants::MG_GAME_TYPE))
            root.append(Constants::MG_GAME_TYPE).set("available", "true").set("amount", 0);
    }
};

bool isAdventure(std::string_view node) {
    return node == Constants::HOFD_GAME_TYPE;
}

std::vector<std::string> islandKind(std::string_view node) {
    return {isAdventure(node) ? TaskEvents::ISLAND_EVENT : TaskEvents::MG_ISLAND_EVENT};
}

std::vector<std::string> sceneKind(std::string_view node) {
    return {isAdventure(node) ? TaskEvents::HO_EVENT : TaskEvents::MG_EVENT};
}

Xml childWithId(const Xml& parent, std::string_view name, int id) {
    return parent.find(name, "id", std::to_string(id));
}

Xml sceneData(int island, int scene, std::string_view node) {
    const Xml file = XMLContainer::instance().dictXmls(isAdventure(node) ? "Islands.xml" : "MiniGames.xml");
    const Xml data = childWithId(file, isAdventure(node) ? "island" : "minigame", island);
    return data.findDescendant("point", "id", std::to_string(scene));
}

/// The points at which a scene that holds so many anchors earns the next.
int threshold(const Xml& scene, int anchors) {
    // With a base of 100 and a multiplier of 2, the first anchor takes 100 points, and a scene
    // that holds three needs 800 for its fourth.
    return toInt(scene.realAttr("baseValue") * std::pow(scene.realAttr("multipler"), anchors));
}

int numberOr(const Xml& record, std::string_view attribute, int fallback) {
    return record ? record.intAttr(attribute) : fallback;
}

} // namespace

SceneBuffor::SceneBuffor(std::string folder) : SaveBuffor(std::move(folder), FILE_NAME, "sceneStats") {
    addParser<SceneStatsParser>();
}

bool SceneBuffor::isSound(const Xml& document) const {
    return beginsWith(document, std::array<std::string_view, 2>{"ship", ISLANDS});
}

Xml SceneBuffor::islandRecord(int island, std::string_view node) const {
    return childWithId(sourceXML().child(node), "island", island);
}

Xml SceneBuffor::sceneRecord(int island, int scene, std::string_view node) const {
    return childWithId(islandRecord(island, node), "scene", scene);
}

void SceneBuffor::unlockIsland(int island, std::string_view node) {
    sourceXML().child(node).set("available", "true");
    // Adventure islands open in sequence, so unlocking 3 also records any of 0 to 2 that are
    // missing. A mini game island opens alone. Existing records are skipped, which keeps their
    // progress when an island is unlocked again.
    for (int id = isAdventure(node) ? 0 : island; id <= island; ++id)
        if (!islandRecord(id, node))
            recordIsland(id, node);
}

void SceneBuffor::recordIsland(int island, std::string_view node) {
    const Xml record = sourceXML().child(node).append("island");
    record.set("id", island).set("scenesAmount", 0).set("scenesResloved", 0);
    record.set("visited", "false").set("discovered", "false");

    inform(1, fmt::format("unlockIsland_{}", island), islandKind(node));
    GameplayManager::report(isAdventure(node) ? Constants::ACTION_ISLAND_UNLOCK : Constants::ACTION_MG_ISLAND_UNLOCK,
                            std::to_string(island));
    // Comes after the island's record is appended, because unlockScene does nothing for an island
    // without one.
    unlockScene(island, 0, node);
}

void SceneBuffor::unlockScene(int island, int scene, std::string_view node) {
    if (!islandRecord(island, node) || !sceneData(island, scene, node))
        return;
    // An earned scene brings all earlier ones with it: unlocking 2 fills in 0 and 1. The bought
    // scene is recorded alone.
    for (int id = scene < EARNED_SCENES ? 0 : scene; id <= scene; ++id)
        if (!sceneRecord(island, id, node))
            recordScene(island, id, node);
}

void SceneBuffor::recordScene(int island, int scene, std::string_view node) {
    const Xml data = sceneData(island, scene, node);
    // The bought scene is left out because addAnchors takes this count as the position of the next
    // scene to earn.
    if (scene < EARNED_SCENES)
        addTo(islandRecord(island, node), "scenesAmount", 1);

    const Xml record = islandRecord(island, node).append("scene");
    record.set("id", scene).set("resloved", 0).set("anchors", 0);
    // Thresholds are worked out from these copies, so later changes to the game data do not reach
    // a scene that is already recorded.
    record.set("baseValue", data.intAttr("anchorLimit")).set("multipler", data.realAttr("anchorMultipler"));
    record.set("award", data.realAttr("award")).set("energyCost", data.attr("energyCost"));
    record.set("xpAmount", data.intAttr("xpAmount")).set("points", 0);
    inform(1, fmt::format("unlockScene_{}_{}", island, scene), sceneKind(node));
}

// Both flags are written on each call, so a caller that changes one must pass the current value of
// the other.
void SceneBuffor::updateIsland(int island, bool visited, bool discovered, std::string_view node) {
    islandRecord(island, node)
        .set("visited", visited ? "true" : "false")
        .set("discovered", discovered ? "true" : "false");
}

void SceneBuffor::updateSceneStats(int island, int scene, int points, int anchors, std::string_view node) {
    const Xml record = sceneRecord(island, scene, node);
    if (!record)
        return;
    addTo(islandRecord(island, node), "scenesResloved", 1);
    addTo(record, "resloved", 1);
    addTo(record, "points", points);

    // Anchors beyond the limit are cut off: with one place left, a gain of three adds one.
    const int room = Constants::ANCHORS_LIMIT - record.intAttr("anchors");
    if (anchors > 0 && room > 0) {
        // Anchors given without points lift the score just past the next threshold. This must
        // precede addAnchors, which would move that threshold. With base 100, multiplier 2 and no
        // anchors yet, the score becomes 101.
        if (points == 0)
            record.set("points", checkSceneAnchors(island, scene, node) + 1.0);
        addAnchors(island, scene, std::min(anchors, room), node);
    }
    // Keeps the score from lying below the last anchor held. In the same example, two anchors
    // gained at once put that threshold at 200, so 101 becomes 201.
    if (const int earned = checkLastSceneAnchors(island, scene, node); record.intAttr("points") < earned) {
        log::debug(3, "The points of scene {} on island {} are raised to its last anchor", scene, island);
        record.set("points", earned + 1.0);
    }
}

void SceneBuffor::addAnchors(int island, int scene, int anchors, std::string_view node) {
    addTo(sceneRecord(island, scene, node), "anchors", anchors);
    inform(anchors, fmt::format("newAnchorScene_{}_{}", island, scene), sceneKind(node));
    inform(anchors, fmt::format("getAnchors_{}", island), islandKind(node));

    // Scene ids start at 0, so with three scenes open only an anchor in scene 2 unlocks scene 3.
    // Anchors in earlier scenes open nothing, and once all earned scenes are open this stops short
    // of the bought one.
    const int open = checkAvScenesCount(island, node);
    if (open < EARNED_SCENES && scene == open - 1)
        unlockScene(island, scene + 1, node);
}

bool SceneBuffor::checkSceneAvailable(int island, int scene, std::string_view node) const {
    return static_cast<bool>(sceneRecord(island, scene, node));
}

int SceneBuffor::checkAvScenesCount(int island, std::string_view node) const {
    return islandRecord(island, node).intAttr("scenesAmount");
}

int SceneBuffor::checkSceneAnchorsAmount(int island, int scene, std::string_view node) const {
    // Here -1 means that the scene is not recorded, while 0 means that it is open without an
    // anchor.
    return numberOr(sceneRecord(island, scene, node), "anchors", -1);
}

int SceneBuffor::checkIslandAnchorsAmount(int island, std::string_view node) const {
    double anchors = 0;
    for (const Xml& scene : islandRecord(island, node).children("scene"))
        anchors += scene.intAttr("anchors");
    return toInt(anchors);
}

int SceneBuffor::checkSceneAnchors(int island, int scene, std::string_view node) const {
    const Xml record = sceneRecord(island, scene, node);
    return threshold(record, record.intAttr("anchors"));
}

int SceneBuffor::checkLastSceneAnchors(int island, int scene, std::string_view node) const {
    const Xml record = sceneRecord(island, scene, node);
    const int anchors = record.intAttr("anchors");
    // The last anchor was earned while the scene held one fewer, so three anchors give the
    // threshold for two. Without anchors there is nothing to keep up with.
    return anchors > 0 ? threshold(record, anchors - 1) : 0;
}

int SceneBuffor::checkScenePoint(int island, int scene, std::string_view node) const {
    return sceneRecord(island, scene, node).intAttr("points");
}

int SceneBuffor::checkSceneResolved(int island, int scene, std::string_view node) const {
    return numberOr(sceneRecord(island, scene, node), "resloved", -1);
}

double SceneBuffor::checkSceneAward(int island, int scene, std::string_view node) const {
    const Xml record = sceneRecord(island, scene, node);
    return record ? record.realAttr("award") : 1;
}

int SceneBuffor::checkSceneXpReward(int island, int scene, std::string_view node) const {
    return numberOr(sceneRecord(island, scene, node), "xpAmount", DEFAULT_XP_REWARD);
}

int SceneBuffor::checkSceneEnergyCost(int island, int scene, std::string_view node) const {
    return numberOr(sceneRecord(island, scene, node), "energyCost", DEFAULT_ENERGY_COST);
}

int SceneBuffor::checkSceneHightScore(int island, int scene, std::string_view node) const {
    return sceneRecord(island, scene, node).intAttr("highscore");
}

bool SceneBuffor::checkAndUpdateSceneHightScore(int island, int scene, int score, std::string_view node) {
    const Xml record = sceneRecord(island, scene, node);
    // Equalling the record is not a new high score, and a scene without a record stores nothing.
    if (!record || record.intAttr("highscore") >= score)
        return false;
    record.set("highscore", score);
    return true;
}

void SceneBuffor::changeUniqueValueScene(int island, int scene, std::string_view name, std::string_view value,
                                         std::string_view node) {
    // The value shares the scene's own attributes, so a name such as "points" or "anchors" would
    // overwrite progress.
    sceneRecord(island, scene, node).set(name, value);
}

std::string SceneBuffor::checkUniqueValueScene(int island, int scene, std::string_view name,
                                               std::string_view node) const {
    return sceneRecord(island, scene, node).attr(name);
}

} // namespace game
