/*
 * Sorts the objects of the data file into groups by name and runs a play over some of them. Three
 * lists share the same group objects: all groups, those of this play, and those of the play still
 * unfinished. A play is resumed from the file or drawn anew, and finishing a group hands its menu
 * slot to a waiting one. Saving walks the play's whole list, while completion depends on the
 * unfinished one alone.
 */
#include "game/adventure/hidden/HOScene.h"

#include "game/core/Core.h"

#include <ranges>

namespace game {
namespace {

HOItemList* groupNamed(const std::vector<Ref<HOItemList>>& groups, const std::string& name) {
    const auto found = std::ranges::find(groups, name, &HOItemList::groupName);
    return found == groups.end() ? nullptr : found->get();
}

} // namespace

void HOScene::dismantle() {
    SearchScene::dismantle();
    _vecHOItems.clear();
    _vecHOSearchItems.clear();
    _vecHOActiveItems.clear();
}

bool HOScene::createItems(const Xml& data) {
    for (const Xml& asset : data.child("active").children("asset"))
        addItem(asset);
    if (!_vecHOItems.empty())
        choosePlay();
    return !_vecHOSearchItems.empty();
}

void HOScene::addItem(const Xml& asset) {
    const std::string name = asset.attr("name");
    const Ref<HOItem> item =
        _objectLayer->add<HOItem>(name, _library.image(name), Point{asset.realAttr("x"), asset.realAttr("y")});
    // Inactive until a play includes it; objects of groups left out stay in the picture but cannot
    // be found.
    item->setInactive(true);
    HOItemList* group = groupNamed(_vecHOItems, item->groupName());
    // The group's extra amount is taken from its first object; the attribute on later ones is not
    // read.
    if (!group)
        group = _vecHOItems.emplace_back(make<HOItemList>(item->groupName(), asset.intAttr("amount")));
    group->addItem(item);
}

HOItem* HOScene::findItem(std::string_view name) const {
    for (const HOItemList* group : _vecHOItems)
        for (HOItem* item : group->vecHOList())
            if (item->itemName() == name)
                return item;
    return nullptr;
}

void HOScene::choosePlay() {
    if (const Xml saved = loadResumeFile(); canResume(saved)) {
        resume(saved);
        return;
    }
    deleteResumeFile();
    drawGroups();
}

void HOScene::drawGroups() {
    Groups groups = _vecHOItems;
    while (std::ssize(groups) > Constants::HO_TOTAL_ITEMS)
        groups.erase(groups.begin() + randomBelow(static_cast<int>(groups.size())));
    // The shuffled copy only decides who waits; the play itself keeps file order. With twelve
    // groups and six slots, the last six of the copy are made unready.
    Groups inTurn = groups;
    shuffle(inTurn);
    for (HOItemList* waiting : inTurn | std::views::drop(Constants::HO_ITEMS))
        waiting->setReady(false);
    startWith(std::move(groups));
}

void HOScene::startWith(Groups groups) {
    int position = 0;
    // Slots are numbered from 1 among the ready groups, and waiting groups stay at 0.
    for (HOItemList* group : groups) {
        if (group->ready())
            group->setPosition(++position);
        for (HOItem* item : group->vecHOList())
            item->setInactive(false);
    }
    _vecHOSearchItems = _vecHOActiveItems = std::move(groups);
}

bool HOScene::canResume(const Xml& saved) const {
    const std::vector<Xml> assets = saved.child("assets").children("asset");
    const auto isFindable = [this](const Xml& asset) {
        return asset.intAttr("found") != 1 && asset.intAttr("ready") == 1 && findItem(asset.attr("name"));
    };
    const auto isFound = [this](const Xml& asset) {
        return asset.intAttr("found") == 1 && findItem(asset.attr("name"));
    };
    // A saved play has an entry for each object, so at least one per group. The size test also
    // keeps out an empty list, for which all_of is true.
    const bool awaitsReward = std::ssize(assets) >= Constants::HO_TOTAL_ITEMS && std::ranges::all_of(assets, isFound);
    return awaitsReward || std::ranges::any_of(assets, isFindable);
}

void HOScene::resume(const Xml& saved) {
    restoreParams(saved);
    for (const Xml& asset : saved.child("assets").children("asset")) {
        HOItem* item = findItem(asset.attr("name"));
        if (!item)
            continue;
        const bool found = asset.intAttr("found") == 1;
        item->setInactive(found);
        item->setVisible(!found);
        HOItemList* group = groupNamed(_vecHOItems, item->groupName());
        group->setReady(asset.intAttr("ready") == 1);
        group->setPosition(asset.intAttr("pos"));
        // The file has one entry per object, so a group of three turns up three times but is
        // listed once.
        if (!groupNamed(_vecHOSearchItems, group->groupName()))
            _vecHOSearchItems.emplace_back(group);
    }
    // Objects that the file does not name count as found, or their group could never be finished.
    for (HOItemList* group : _vecHOSearchItems) {
        for (const HOItem* item : group->vecHOList())
            if (item->inactive())
                group->decreaseAmount();
        // Finished groups stay in the play's list, so the next save still records them.
        if (group->amount() > 0)
            _vecHOActiveItems.emplace_back(group);
    }
}

void HOScene::saveGame() {
    if (_state != State::Playing)
        return;
    const Xml document = resumeDocument();
    const Xml assets = document.append("assets");
    for (const HOItemList* group : _vecHOSearchItems)
        for (const HOItem* item : group->vecHOList())
            assets.append("asset")
                .set("name", item->itemName())
                .set("found", item->inactive() ? 1 : 0)
                .set("ready", group->ready() ? 1 : 0)
                .set("pos", group->position());
    DataManager::saveXML(_file, document);
}

bool HOScene::clickedItem(DisplayObject* target) {
    auto* item = as<HOItem>(target);
    if (!item || !item->click())
        return false;
    removeItem(*item);
    return true;
}

void HOScene::removeItem(const HOItem& item) {
    HOItemList* group = groupNamed(_vecHOActiveItems, item.groupName());
    group->decreaseAmount();
    if (group->amount() > 0)
        return;
    // The first waiting group takes over the slot: when the group in slot 3 is finished, the next
    // name appears in slot 3. The position must be read before it is cleared below. With none
    // waiting, the slot falls empty.
    if (const auto next = std::ranges::find(_vecHOActiveItems, false, &HOItemList::ready);
        next != _vecHOActiveItems.end()) {
        (*next)->setReady(true);
        (*next)->setPosition(group->position());
    }
    group->setPosition(0);
    std::erase(_vecHOActiveItems, group);
}

std::vector<HOItem*> HOScene::findableItems() const {
    std::vector<HOItem*> items;
    for (const HOItemList* group : _vecHOActiveItems)
        std::ranges::copy_if(group->vecHOList(), std::back_inserter(items), &HOItem::findable);
    return items;
}

HOItem* HOScene::checkMaskedItemCollision(Point point) const {
    // Goes by list order, not by what is drawn on top, and does not ask whether the group is
    // ready.
    for (const HOItemList* group : _vecHOActiveItems)
        for (HOItem* item : group->vecHOList())
            if (!item->inactive() && item->boundsInParent().contains(point))
                return item;
    return nullptr;
}

std::vector<std::string> HOScene::itemNames() const {
    // Slots without a group stay empty strings, which clears their old names in the menu.
    std::vector<std::string> names(Constants::HO_ITEMS);
    for (const HOItemList* group : _vecHOActiveItems) {
        if (group->position() < 1 || group->position() > Constants::HO_ITEMS)
            continue;
        std::string& name = names[group->position() - 1];
        name = textOf(group->groupName());
        // The count shows only above one: a group with three left gets " x3" after its name.
        if (group->amount() > 1)
            name += fmt::format(" x{}", group->amount());
    }
    return names;
}

Point HOScene::getHintDestPoint() const {
    const std::vector<HOItem*> items = findableItems();
    // With nothing findable, the default point is returned.
    return items.empty() ? Point() : items[randomBelow(static_cast<int>(items.size()))]->boundsInParent().center();
}

} // namespace game
