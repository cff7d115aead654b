#pragma once

#include "game/core/graphics/LibraryLease.h"
#include "game/objects/views/GameDisplayObject.h"

namespace game {

class GameObject;

/// The view of one island object: its picture, the glow that tells its place in the avatar's queue, and the effect of
/// the work on it. Destroying the view destroys the object, unless that is a ground piece or has a newer view.
class GameObjectSprite : public GameDisplayObject {
public:
    /// Raised when a special item's picture has arrived and is shown.
    static constexpr std::string_view GRAPHICS_LOADED = "SiGraphicsLoaded";
    /// The glow of a view that is selected but not queued. Other modes are places in the queue.
    static constexpr int SELECTED = -1;

    explicit GameObjectSprite(GameObject* object, bool isSurface = false);

    GameObject* gameObject() const { return _gameObject; }
    bool graphicsLoaded() const { return _graphicsLoaded; }

    /// Never null; it stands at the object's offset.
    Bitmap* contentBitmap() const { return _contentBitmap; }
    const Image& contentBitmapData() const { return _contentBitmap->image(); }
    void setContentBitmapData(Image image);
    /// Whether that pixel of the picture shows the thing itself, and not air or its shadow.
    bool isSolidAt(Point pixel) const;

    /// Shows the object's own picture.
    void showObject();
    /// Shows another picture of the same library, such as a construction site.
    void setContentBitmap(const std::string& name, double x, double y);
    /// Shows the picture of the object's present name, mirrored as its square says.
    void updateContentBitmap();

    /// The glow and the capacity are shared with the other part of an object in two parts.
    void setSelection(int mode = 0);
    void removeSelection();
    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool selected) { _isSelected = selected; }
    /// The mode of the glow now shown, if any.
    std::optional<int> glowMode() const { return _glowMode; }

    /// 1 when another action may be queued, else 0.
    int selectable() const;
    /// Stores the capacity: a number of actions, or -2 for never.
    void setSelectable(int limit);
    /// The stored capacity itself.
    int selectionLimit() const { return _selectable; }

    /// Plays one of the avatar's work effects over the object, once.
    void playEffect(const std::string& effect, int anchor, double offsetY);
    void removeAnimation();

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void libraryLoaded();
    void show(Image picture, Point offset);
    void setGlow(std::optional<int> mode);
    void drawGlow();
    /// This view, and that of the object's other part if it has one.
    std::vector<GameObjectSprite*> parts();

    Ref<GameObject> _gameObject;
    Ref<Bitmap> _contentBitmap;
    Ref<Bitmap> _glowBitmap;
    std::string _library = "objects";
    LibraryLease _lease;
    bool _isSurface;
    bool _graphicsLoaded = false;
    bool _isSelected = false;
    int _selectable = 0;
    std::optional<int> _glowMode;
};

} // namespace game
