#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// A find that the story puts on the island: a chest, a bottle, an old axe. Reaching it opens its message, and closing
/// that pays its awards and removes it for good.
class GameSpecialItem : public GameObject {
public:
    using GameObject::GameObject;

    /// "SpecialItems.xml"; the first document given stays.
    static Xml prepareXML(const Xml& document);
    static Xml typeXML();
    /// The item's catalogue row; null when there is none.
    static Xml findSpecialItem(std::string_view id);

    /// Makes the item and puts it on the free square nearest to its home. An item restored from the save does not tell
    /// the trigger rules again.
    static void activateSpecialItem(const std::string& icon, const std::string& id, bool bySave = false);

    /// Reads the item's catalogue row.
    void setDetails(const std::string& id);
    /// Shows the message window.
    void objectAction();

    /// Whether the details have been read.
    bool fixed() const { return _fixed; }
    /// Whether the message window has been queued.
    bool activated() const { return _activated; }
    const std::string& iconName() const { return _iconName; }
    void setIconName(std::string name) { _iconName = std::move(name); }

    int countSelectionLimit() const override;
    void eventPlayerAction() override;
    Ref<ToolTip> generateToolTip() override;

private:
    void place();
    void messageClosed();

    std::string _iconName;
    std::string _awardsGroup;
    std::string _messageName;
    bool _fixed = false;
    bool _activated = false;
};

} // namespace game
