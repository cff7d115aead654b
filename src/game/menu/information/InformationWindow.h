#pragma once

#include "game/core/SpecialKeysManager.h"
#include "game/menu/MenuWindow.h"

namespace game {

class InformationWindowInside;

/// The scroll in which the start menu shows the help book or the news: a fixed top piece, a bottom piece that slides
/// down, and between them an inside that grows with the slide and then fills itself.
class InformationWindow : public MenuWindow, public ISpecialKeys {
public:
    static constexpr int NEWS_WINDOW = 1;
    static constexpr int BOOKMARK_WINDOW = 2;

    /// How far the bottom piece travels, and the seconds it takes each way.
    static constexpr double INSIDE_HEIGHT = 555;
    static constexpr double SLIDE_DOWN_TIME = 0.5;
    static constexpr double SLIDE_UP_TIME = 0.6;

    /// The help book. With a caller it closes into the running game.
    explicit InformationWindow(Menu* menu, DisplayObject* caller = nullptr);

    void keyboardBack() override;

    Bitmap* bgTop() const { return _bgTop; }
    Bitmap* bgDown() const { return _bgDown; }
    InformationWindowInside* inside() const { return _inside; }

protected:
    InformationWindow(Menu* menu, std::string_view upBackgroundBmp, std::string_view downBackgroundBmp);

    void setUp() override;
    void onDestroy() override;

    virtual Ref<InformationWindowInside> makeInside();
    /// Run when the scroll has opened, and when it starts to close.
    virtual void addButtons();
    virtual void removeButtons();

private:
    void onInsideDestroyed();

    Ref<Bitmap> _bgTop;
    Ref<Bitmap> _bgDown;
    Ref<InformationWindowInside> _inside;
    Ref<Button> _backBtn;
    Weak<DisplayObject> _caller;
};

} // namespace game
