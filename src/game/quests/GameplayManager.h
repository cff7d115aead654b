#pragma once

#include "game/Prelude.h"

namespace game {

/// The trigger engine. The game reports its actions, and the engine starts the special items, story messages and
/// dynamic quests whose launch conditions they meet. Conditions met so far are kept in the gameplay save.
class GameplayManager : public Object {
public:
    GameplayManager(int stageWidth, int stageHeight);

    /// The newest engine; null while there is no game.
    static GameplayManager* instance();
    /// `checkForAction` on the newest engine, if there is one.
    static void report(std::string_view source, std::string_view detail);

    /// Lays the partly fulfilled elements of the loaded save over the catalogue.
    void refreshElements();
    /// `source` is one of the ACTION_ constants. What it starts may report further actions before this returns.
    void checkForAction(std::string_view source = "default", std::string_view detail = "default");
    /// A copy of the `updatedElements` section, for the save.
    Xml getUpdatedElements() const;

    /// Whether one condition of a repeatable element holds in the present state of the game.
    bool checkMultipleConditions(std::string_view type, const std::string& detail, int value) const;

protected:
    void setUp() override;

private:
    enum Kind { SPECIAL_ITEM, MESSAGE, DYNAMIC_QUEST, KIND_COUNT };

    /// An element that has been chosen to start.
    struct ItemsData {
        std::string id;
        std::string icon;
        Kind type;
    };

    static const char* keyAttribute(int kind) { return kind == MESSAGE ? "name" : "id"; }

    std::vector<ItemsData> selectElements(std::string_view source, std::string_view detail);
    bool advanceUnique(Kind kind, const Xml& element, const std::vector<Xml>& met);
    bool allConditionsHold(const Xml& element) const;
    void runElementAction(const ItemsData& item, std::string_view activator);
    void addDynamicQuest(const std::string& id);
    void addMessageWindow(const std::string& name, std::string_view activator);

    int _stageWidth;
    int _stageHeight;
    /// Live copies of the data, whose conditions are removed as they are met.
    std::array<Xml, KIND_COUNT> _catalogue;
    Xml _updatedElements;
};

} // namespace game
