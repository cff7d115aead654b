#pragma once

#include "game/adventure/Viewport.h"
#include "game/adventure/scenes/BaseScene.h"

namespace game {

/// The frame of the hidden-object and find-the-differences scenes: a picture stretched over the stage with a menu above
/// it. On a small screen the picture can be dragged and zoomed, and a drag is told from a tap.
class BaseSceneHOFD : public BaseScene {
public:
    BaseSceneHOFD(int mapId, int sceneId);

    void create(bool byReset = false) override;
    void activate() override;
    void deactivate() override;
    void dismantle() override;

    std::string swfLibName() const;

protected:
    void setUp() override;

    /// Puts the finished picture and the menu on the screen.
    void showLayers();

    virtual void eventTapScene(PointerEvent& click) = 0;
    /// False when the latest click ended a drag of the picture.
    bool isTap() const;
    /// While true, the picture can be neither dragged nor zoomed.
    virtual bool holdsStill() const { return _hintIsActive; }
    /// One step of a drag, in stage pixels.
    virtual void dragBy(Point offset);

    virtual void eventLostFocus() { saveGame(); }
    virtual void eventGainFocus() {}

    /// The picture: `_objectLayer`, and above it `_effectsLayer`, which takes no taps.
    Ref<Sprite> _gameLayer;
    Ref<Sprite> _objectLayer;
    Ref<Sprite> _effectsLayer;
    Ref<Sprite> _menuLayer;
    Viewport _viewport;
    bool _hintIsActive = false;

private:
    void eventTouchBegin(PointerEvent& press);
    void eventTouchMove();
    void eventTouchEnd();
    void eventZoom(ZoomEvent& step);

    /// The pointer at the press, at the last step of the drag, and when it was last looked at.
    Point _ptStartSrc;
    Point _ptSrc;
    Point _ptDst;
    bool _movingScene = false;
    bool _zooming = false;
};

} // namespace game
