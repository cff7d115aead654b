/*
 * Keeps the differences of a play in two lists, remaining and found, that hold left halves only;
 * the right half is reached through its pair. Creating the items either resumes a saved play or
 * draws a new one, and both build their halves from the same entry attributes. A find moves a left
 * half from the first list to the second, and saving writes both lists out. The play is complete
 * when the first list is empty.
 */
#include "game/adventure/differences/FDScene.h"

#include "game/core/graphics/GraphicsManager.h"

namespace game {
namespace {

constexpr SearchRules RULES{.comboDuration = Constants::FD_COMBO_DURATION,
                            .comboBonus = Constants::FD_COMBO_BONUS,
                            .roundsGold = false,
                            .fastClickTime = Constants::FD_FAST_CLICK_TIME,
                            .fastBadClicksLimit = Constants::FD_FAST_BAD_CLICKS_LIMIT,
                            .clickBlockSeconds = Constants::FD_CLICK_BLOCK_TIME};

// Writes the attributes that addDifference reads back; x2 comes from the pair.
void writeDifferences(const Xml& list, const std::vector<Ref<FDItem>>& items) {
    for (const FDItem* item : items)
        list.append("asset")
            .set("x1", item->x())
            .set("x2", item->pair()->x())
            .set("y", item->y())
            .set("fd1", item->itemBitmapName());
}

} // namespace

FDScene::FDScene(int mapId, int sceneId) : SearchScene(mapId, sceneId, RULES) {}

void FDScene::dismantle() {
    SearchScene::dismantle();
    _vecFDItems.clear();
    _vecFoundItems.clear();
}

bool FDScene::createItems(const Xml& data) {
    const std::vector<Xml> candidates = data.child("active").children("asset");
    if (candidates.empty())
        return false;
    // Read before any half is made, since each one is given the marker's picture when constructed.
    _selection = _library.image(data.child("selection").attr("name"));
    if (!resume(loadResumeFile())) {
        deleteResumeFile();
        drawDifferences(candidates);
    }
    return true;
}

bool FDScene::resume(const Xml& saved) {
    const std::vector<Xml> remaining = saved.child("active").children("asset");
    const std::vector<Xml> found = saved.child("inactive").children("asset");
    const auto hasPicture = [this](const Xml& entry) {
        return GraphicsManager::hasGraphic(entry.attr("fd1"), _library.name());
    };
    // A file with nothing remaining is accepted only when exactly FD_TOTAL_DIFFERENCES are found,
    // so that a finished play can still go on to its reward. All tests come before the first
    // change, so after a refusal the new draw starts from empty lists.
    const auto total = std::ssize(remaining) + std::ssize(found);
    const bool awaitsReward = std::ssize(found) == Constants::FD_TOTAL_DIFFERENCES;
    if ((remaining.empty() && !awaitsReward) || total >= Constants::FD_OLD_TOTAL_DIFFERENCES ||
        !std::ranges::all_of(remaining, hasPicture) || !std::ranges::all_of(found, hasPicture))
        return false;

    restoreParams(saved);
    for (const Xml& entry : remaining)
        _vecFDItems.push_back(addDifference(entry));
    for (const Xml& entry : found) {
        FDItem& item = *_vecFoundItems.emplace_back(addDifference(entry));
        item.setFoundBitmap();
        item.pair()->setFoundBitmap();
    }
    return true;
}

void FDScene::drawDifferences(std::vector<Xml> candidates) {
    // Random removal keeps the file's order: with a total of eight, ten candidates lose two.
    while (std::ssize(candidates) > Constants::FD_TOTAL_DIFFERENCES)
        candidates.erase(candidates.begin() + randomBelow(static_cast<int>(candidates.size())));
    for (const Xml& entry : candidates)
        _vecFDItems.push_back(addDifference(entry));
}

Ref<FDItem> FDScene::addDifference(const Xml& entry) {
    const std::string name = entry.attr("fd1");
    const Image picture = _library.image(name);
    // Has the picture's size, so that centre and marker fall on the same spot within both halves.
    const Image blank = Image::filled(picture.width(), picture.height(), 0, 0);
    const double y = entry.realAttr("y");
    Ref<FDItem> left = _objectLayer->add<FDItem>(name, picture, _selection, Point{entry.realAttr("x1"), y});
    left->pairWith(*_objectLayer->add<FDItem>(name, blank, _selection, Point{entry.realAttr("x2"), y}));
    return left;
}

void FDScene::saveGame() {
    if (_state != State::Playing)
        return;
    const Xml document = resumeDocument();
    writeDifferences(document.append("active"), _vecFDItems);
    writeDifferences(document.append("inactive"), _vecFoundItems);
    // Not through the data manager: this file is kept during a tutorial too.
    if (!app().files().write(_file, document.toString()))
        log::debug(4, "{}", app().files().lastError());
}

bool FDScene::clickedItem(DisplayObject* target) {
    const auto found = std::ranges::find_if(
        _vecFDItems, [target](const FDItem* left) { return left == target || left->pair() == target; });
    if (found == _vecFDItems.end())
        return false;
    // Copied before the erase, which invalidates the iterator.
    _vecFoundItems.push_back(*found);
    _vecFDItems.erase(found);
    return true;
}

Point FDScene::getHintDestPoint() const {
    // An index is drawn from the list, so at least one difference must remain.
    const FDItem* left = _vecFDItems[randomBelow(static_cast<int>(_vecFDItems.size()))];
    return randomBelow(2) == 0 ? left->center() : left->pair()->center();
}

} // namespace game
