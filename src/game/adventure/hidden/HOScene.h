#pragma once

#include "game/adventure/hidden/HOItemList.h"
#include "game/adventure/scenes/SearchScene.h"

namespace game {

/// The rules of a hidden-object scene. A play asks for twelve groups of objects drawn from the scene's data file and
/// names six at a time; an unfinished play is kept in the resume file.
class HOScene : public SearchScene {
public:
    using SearchScene::SearchScene;

    void saveGame() override;
    void dismantle() override;

    /// The objects that a tap would find just now.
    std::vector<HOItem*> findableItems() const;
    /// The texts of the menu's six slots.
    std::vector<std::string> itemNames() const;

protected:
    using Groups = std::vector<Ref<HOItemList>>;

    std::string_view dataFolder() const override { return "ho"; }
    bool createItems(const Xml& data) override;
    bool clickedItem(DisplayObject* target) override;
    bool isCompleted() const override { return _vecHOActiveItems.empty(); }
    Point getHintDestPoint() const override;

    /// Goes on with the play in the resume file, or draws a new one.
    virtual void choosePlay();
    /// Makes these groups the play. Those that are `ready` get the slots, in order.
    void startWith(Groups groups);
    /// The first object of the play's unfinished groups that lies at a point of the picture.
    HOItem* checkMaskedItemCollision(Point point) const;

    /// Every group of the data file, in file order.
    Groups _vecHOItems;

private:
    void addItem(const Xml& asset);
    HOItem* findItem(std::string_view name) const;
    void drawGroups();
    bool canResume(const Xml& saved) const;
    void resume(const Xml& saved);
    void removeItem(const HOItem& item);

    /// The groups of this play, and those of them that still have objects to find.
    Groups _vecHOSearchItems;
    Groups _vecHOActiveItems;
};

} // namespace game
