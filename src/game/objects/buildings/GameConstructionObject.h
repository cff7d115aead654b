#pragma once

#include "game/core/Constants.h"
#include "game/objects/GameObject.h"

namespace game {

/// Anything that can be a construction site or be upgraded. It holds the steps that buildings of every kind share:
/// the hammer's work bar, the site's pictures, paying for an upgrade and the reputation that a finished job brings.
class GameConstructionObject : public GameObject {
public:
    using GameObject::GameObject;

    /// The level of a finished building; those below it are stages of the site.
    static constexpr int BUILT = Constants::MAX_CONSTRUCTIONS_LVLS + 1;

    bool isConstructionSite() const { return _isConstructionSite; }
    void setIsConstructionSite(bool site) { _isConstructionSite = site; }
    int constructionLvl() const { return _constructionLvl; }
    void setConstructionLvl(int level) { _constructionLvl = level; }
    /// The picture of the site's present stage.
    const std::string& constructionSiteName() const { return _constructionSiteName; }
    bool isSpecial() const { return _type == Constants::SPECIAL_BUILDINGS; }

    /// Makes the object a site of that level and shows it on `view`.
    void setConstructionSite(int level, GameObjectSprite* view);
    /// Turns the object into its next level.
    virtual void upgrade(GameObjectSprite* view);

    /// Whether a next level exists, complete with its price.
    virtual bool isUpgradeAvailable() const;
    /// The player level that the next level requires.
    int getLevel() const;
    /// Records the next level as unlocked early.
    void unlockUpgrade() const;
    /// The next level's picture, id and display name; empty at the top.
    Image getUpgradeIco() const;
    std::string getUpgradeIcoName() const;
    std::string getUpgradeName() const;
    /// The reputation that the present level brought.
    int getRepoAward() const;
    void throwReputation() const;

    int countSelectionLimit() const override;

protected:
    static constexpr double EFFECT_OFFSET_Y = 25;

    virtual std::string sitePictureName() const;
    /// The end of every site picture's name: stage and footprint, as in "_2_3x3".
    std::string stageSuffix() const;

    /// Takes one use of the hammer and starts the building work; null without a hammer.
    Ref<ProgressBar> hammerBar(const Image& skin, const Image& background);
    /// Hides the bubble that the avatar has come for and starts that work.
    Ref<ProgressBar> collectBar(int bubbleType, const Image& skin, const Image& background);
    Ref<ProgressBar> feedBar(const Image& skin, const Image& background);
    Ref<ToolTip> siteToolTip() const;
    Ref<ToolTip> feedToolTip() const;

    /// The avatar has come to feed: starts the bar, or breaks the queue when food is short.
    void arriveWithFood();
    /// Pays for a meal and throws its rewards; `restart` starts the fed period.
    void serveMeal(const std::function<void()>& restart);

    /// Ends the pending upgrade. Pays its energy and price and answers true, unless the player can no longer afford it.
    bool payForUpgrade();
    void reportBuilt() const;
    void reportUpgraded(const std::string& name) const;
    void removeBubble(int type) const;
    /// Write the level, and the name and picture, to the anchor square and its map row.
    void recordLevel() const;
    void recordUpgrade() const;

    bool _isConstructionSite = false;
    int _constructionLvl = 0;

private:
    std::string _constructionSiteName;
};

} // namespace game
