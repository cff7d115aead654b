/*
 * Gives windows their common mechanics: taps gated by the active flag, content scaled and placed
 * on the stage, and a library held until the window is destroyed. Placing always scales first,
 * because the position depends on the scaled size.
 */
#include "game/windows/GameWindow.h"

#include "game/core/Constants.h"
#include "game/core/Shortcuts.h"
#include "game/core/popups/PopupScale.h"
#include "game/core/widgets/Button.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/Layout.h"

namespace game {

void GameWindow::wire(Button* button, std::function<void()> action) {
    button->onClick(this, [this, action = std::move(action)] {
        if (_active)
            action();
    });
}

void GameWindow::scaleContent(Fit fit) {
    const double byWidth = _stageWidth / double(Constants::DEFAULT_WIDTH);
    const double byHeight = _stageHeight / double(Constants::DEFAULT_HEIGHT);
    if (fit == Fit::Design) {
        _content->setScale(popupScale(_stageWidth, _stageHeight));
        return;
    }

    // On a stage of another shape, the wanted scale could push the close button over the edge.
    const Rect size = _content->localBounds();
    const double wanted = fit == Fit::Width ? byWidth : fit == Fit::Height ? byHeight : std::min(byWidth, byHeight);
    // The local bounds ignore the present scale, so repeated calls do not add up. Content 1000
    // wide on a stage 800 wide gets 0.8 at most, even where 1 was wanted.
    _content->setScale(std::min({wanted, _stageWidth / size.width, _stageHeight / size.height}));
}

void GameWindow::placeContent(Fit fit) {
    scaleContent(fit);
    setPosition();
}

void GameWindow::centreContent(Fit fit) {
    scaleContent(fit);
    // Measured after scaling and moved by the difference, so the content's origin may lie
    // anywhere: a centre at 300 on a stage 1000 wide moves by 200.
    const Point centre = _content->boundsInParent().center();
    _content->moveBy(std::round(_stageWidth / 2.0 - centre.x), std::round(_stageHeight / 2.0 - centre.y));
}

void GameWindow::buildFrom(const std::string& library, std::function<void()> build) {
    _library.load(this, library, std::move(build));
}

Ref<Bitmap> GameWindow::addPicture(std::string_view name, Point position) {
    return _content->add<Bitmap>(_library.image(name), position);
}

Ref<Button> GameWindow::addCloseButton(Point centre) {
    auto button = addPushButton(_content, "btn_close", "gui", centre);
    wire(button, [this] { keyboardBack(); });
    return button;
}

void GameWindow::pointArrowAt(Point point) const {
    if (auto* tutorial = TutorialManager::tm()) {
        // Dividing by the scale turns the content's position into the units of `point`: an x of
        // 100 at scale 0.5 becomes 200, and scaling the sum gives the place on the stage.
        const Point offset{_content->x() / _content->scaleX(), _content->y() / _content->scaleY()};
        tutorial->setArrowPosition(offset + point, _content->scaleX(), _content->scaleY());
    }
}

void GameWindow::onDestroy() {
    _library.release();
    PopupWindow::onDestroy();
}

} // namespace game
