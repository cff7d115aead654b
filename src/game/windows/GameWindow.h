#pragma once

#include "game/core/graphics/LibraryLease.h"
#include "game/core/popups/PopupWindow.h"

namespace game {

class Button;

/// What the game's windows share: buttons that answer only while the window is active, content that may arrive with
/// its library after the window is shown, and the ways of fitting that content to the stage.
class GameWindow : public PopupWindow {
public:
    using PopupWindow::PopupWindow;

    void activate() override { _active = !isClosing(); }
    void deactivate() override { _active = false; }
    /// False while the window waits in the queue, hides or closes.
    bool isActive() const { return _active; }

    /// Runs `action` at each tap that finds the button enabled and the window active.
    void wire(Button* button, std::function<void()> action);

protected:
    /// How the design space is scaled to the stage: by its width, its height or the smaller of the two, shrinking
    /// content that would outgrow the stage. `Design` is the smaller of the two, whatever the content's size.
    enum class Fit { Width, Height, Inside, Design };

    void scaleContent(Fit fit);
    /// Scales the content and places it by the popup rule, or in the middle of the stage.
    void placeContent(Fit fit);
    void centreContent(Fit fit);

    /// Loads the window's own library and then runs `build`: at once if it is loaded, never if the window is gone.
    void buildFrom(const std::string& library, std::function<void()> build);
    /// A picture of that library, put on the content.
    Ref<Bitmap> addPicture(std::string_view name, Point position = {});

    /// The standard close button, which does what the back key does.
    Ref<Button> addCloseButton(Point centre);

    /// Aims the tutorial's arrow at a point of the content.
    void pointArrowAt(Point point) const;

    void onDestroy() override;

    LibraryLease _library;

private:
    bool _active = false;
};

} // namespace game
