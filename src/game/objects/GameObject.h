#pragma once

#include "game/Prelude.h"
#include "game/island/Item.h"

namespace game {

class GameObjectSprite;
class GameScene;
class IsometricSquare;
class ProgressBar;
class ToolTip;

/// The logical side of anything that stands on a square of the island: its identity, its footprint and the protocol by
/// which the scene selects it, sends the avatar to it and runs a work bar over it. Its view owns it.
class GameObject : public Object {
public:
    /// `x` and `y` lead from the centre of the anchor square to the picture's top-left corner.
    GameObject(std::string name, int x, int y, std::string type, std::string groundType);

    /// The catalogue name, which is also the text id of the object's display name.
    const std::string& objectName() const { return _objectName; }
    const std::string& graphicsName() const { return _graphicsName; }
    void setGraphicsName(std::string name) { _graphicsName = std::move(name); }
    const std::string& type() const { return _type; }
    const std::string& subType() const { return _subType; }
    /// For a ground piece the kind of ground it is; for anything else the ground it needs.
    const std::string& groundType() const { return _groundType; }
    int xPos() const { return _xPos; }
    int yPos() const { return _yPos; }
    /// The footprint, counted from the anchor square toward lower i and j.
    int sizeX() const { return _sizeX; }
    int sizeY() const { return _sizeY; }
    /// What one action costs.
    int energy() const { return 1; }

    /// Where the view now draws the picture.
    Point currentBitmapPos() const { return _currentBitmapPos; }
    void setCurrentBitmapPos(Point position) { _currentBitmapPos = position; }

    /// The object's view. It means nothing for a ground piece, which all squares of its kind share.
    GameObjectSprite* parent() const { return _parent; }
    void setParent(GameObjectSprite* view);
    /// The view that the avatar walks to: the object's own, or that of its separate control object.
    GameObjectSprite* controlObject() const { return _controlObject; }
    /// The other view of an object in two parts, which is selected together with this one; null for most.
    virtual GameObjectSprite* partnerView() const;

    /// Whether the queued action is an upgrade. Clearing it drops the price as well.
    bool upgrading() const { return _upgrading; }
    void setUpgrading(bool upgrading);
    /// What the queued upgrade will cost. The object tests and pays it when the work bar ends.
    const Price& upgradePrice() const { return _upgradePrice; }
    void setUpgradePrice(Price price) { _upgradePrice = std::move(price); }

    /// Takes the saved stage or units from the anchor square.
    virtual void initState(IsometricSquare* square);
    /// Sets up the control view, once the object's own view is on its square.
    virtual void activateActionObject();
    /// Turns the object into another catalogue row; the footprint follows from the name.
    void setParams(std::string name, int x, int y, std::string type, std::string groundType);
    /// Whether the object may stand on these ground pieces.
    bool checkTypeMatching(const std::vector<GameObject*>& grounds) const;

    /// Handles a tap, and answers whether it queues an action. `isBuilding` is set while a purchase is being placed.
    virtual bool objectSelected(bool isBuilding);
    /// The two-tap rule: selects an unselected object, and answers whether a selected one takes an action.
    bool selectOrConfirm();
    /// Whether the object's state allows an action now.
    virtual bool selectedBehaviour();
    /// The view has lost its glow.
    virtual void deselected() {}
    /// How many more actions may be queued now, or `NEVER_SELECTABLE`.
    virtual int countSelectionLimit() const;
    static constexpr int NEVER_SELECTABLE = -2;

    /// Start and stop listening for the avatar's arrival.
    void addActionListener();
    void removeActionListener();
    /// The avatar has reached the object.
    virtual void eventPlayerAction();

    /// The detail tooltip for the present state, or null.
    virtual Ref<ToolTip> generateToolTip();
    /// Starts the work and gives its bar, or null when there is nothing to do.
    virtual Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background);
    /// What to draw over a work bar that fills `fitIn`, or null.
    virtual Ref<Sprite> generateResourcesLeftValueAsSprite(const Rect& fitIn);
    /// Applies the result of a finished work bar.
    virtual void actionComplete() {}

    /// `kind` is `Constants::PRICE_UPGRADE`, `PRICE_UNLOCK` or `PRICE_CURRENT`. Empty when there is nothing to pay.
    virtual Price getPrice(int kind = 0, double valueMultiple = 1) const;

    /// Ends the object's countdowns, and with them the object.
    void destroyAction() { destroy(); }

protected:
    /// The market catalogue that lists this kind of object.
    virtual Xml marketTable() const;
    Xml marketRow() const;
    /// The row of the next level; null at the top.
    Xml upgradeRow() const;
    std::string priceName(int kind) const;

    /// Takes the values of another row of the object catalogue.
    void becomeCatalogueRow(const std::string& name);
    std::string displayName() const;
    IsometricSquare* square() const;
    /// How often the view stands in the avatar's action queue.
    int queuedEntries() const;
    /// Without the energy for one action, the player is told and the queue is broken.
    bool checkEnergy() const;
    void payEnergy() const;
    /// Sets the avatar to one of the `Constants::PA_` kinds of work and gives the bar for it.
    Ref<ProgressBar> workBar(const Image& skin, const Image& background, double milliseconds,
                             std::string_view avatarAction) const;

    Weak<GameScene> _gameScene;
    std::string _type;
    std::string _subType;
    Weak<GameObjectSprite> _controlObject;

private:
    void avatarArrived();

    std::string _objectName;
    std::string _graphicsName;
    std::string _groundType;
    int _xPos = 0;
    int _yPos = 0;
    int _sizeX = 1;
    int _sizeY = 1;
    Point _currentBitmapPos;
    Weak<GameObjectSprite> _parent;
    bool _upgrading = false;
    Price _upgradePrice;
};

/// Marks the objects that the move, rotate and sell modes may act on: `as<Movable>(object)`.
class Movable {
public:
    virtual ~Movable() = default;
};

} // namespace game
