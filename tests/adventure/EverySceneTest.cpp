/*
 * Plays through scenes 0 to 5 of maps 0 to 5, 36 cases in all, by tapping whatever can be found
 * until nothing is left. Each case then checks the number of finds, an unbroken chain and at least
 * one anchor in the record.
 */
#include "adventure/SearchTest.h"
#include "game/adventure/scenes/SceneTable.h"

namespace game {
namespace {

class EverySceneTest : public SearchTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EverySceneTest, IsCompletedByTaps) {
    const auto [mapId, sceneId] = GetParam();
    const bool differences = SceneTable::playsDifferences(mapId);
    start(mapId, sceneId);
    // An unbroken chain earns 0 + 2 + 4 and so on, which is finds * (finds - 1): 12 finds give
    // 132.
    const int finds = findAll();
    EXPECT_GE(finds, differences ? Constants::FD_TOTAL_DIFFERENCES : Constants::HO_TOTAL_ITEMS);
    // Every tap was a find, or the chain would have been shorter.
    EXPECT_EQ(awaitResults().comboBonus, finds * (finds - 1));
    EXPECT_GE(record().checkSceneAnchorsAmount(mapId, sceneId), 1);
}

INSTANTIATE_TEST_SUITE_P(Voyage, EverySceneTest, testing::Combine(testing::Range(0, 6), testing::Range(0, 6)),
                         [](const auto& scene) {
                             return fmt::format("Island_{}_{}", std::get<0>(scene.param), std::get<1>(scene.param));
                         });

} // namespace
} // namespace game
