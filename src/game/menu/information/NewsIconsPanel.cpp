/*
 * Keeps a row of icons around the current entry and shifts them one slot for each change. The
 * panel adds the icon that is about to come in just outside the row, then steps all icons
 * together; each icon works out its own place and fade from its slot number, and destroys itself
 * once it has slid out.
 */
#include "game/menu/information/NewsIconsPanel.h"

#include "game/core/Shortcuts.h"
#include "game/menu/MenuWindow.h"
#include "game/menu/information/InformationWindowInside.h"

namespace game {
namespace {

/// Slots on each side of the middle.
constexpr int ICONS_SITE_LIMIT = 2;
// Five slots share the panel, 680 / 5 = 136 each.
constexpr double ICO_MAX_WIDTH = NewsIconsPanel::PANEL_WIDTH / (2 * ICONS_SITE_LIMIT + 1);
constexpr double ALPHA_STEP = 0.4;
/// An icon that comes in starts this much nearer than a whole slot; one that leaves moves this far.
constexpr double ENTRY_SHORTFALL = 20;
constexpr double EXIT_DISTANCE = 40;

constexpr double CHANGE_TIME = InformationWindowInside::CHANGE_TIME;

} // namespace

NewsIcon::NewsIcon(Image picture, int possition) : Bitmap(std::move(picture)), _listPossition(possition) {
    // Pictures are shrunk to fit a slot but not enlarged. A null picture has no size to divide by.
    if (image())
        setScale(std::min({1.0, ICO_MAX_WIDTH / width(), NewsIconsPanel::PANEL_HEIGHT / height()}));
    setXY(slotX(), (NewsIconsPanel::PANEL_HEIGHT - height()) / 2);
    // An icon entering on the right at slot 3 would stand 680 along, before centring; it starts at
    // 660 and slides to slot 2 at 544.
    if (std::abs(possition) > ICONS_SITE_LIMIT)
        moveBy(possition > 0 ? -ENTRY_SHORTFALL : ENTRY_SHORTFALL, 0);
    setAlpha(slotAlpha());
}

void NewsIcon::step(int direction) {
    _listPossition -= direction;
    if (std::abs(_listPossition) <= ICONS_SITE_LIMIT)
        tween(this, this, CHANGE_TIME).x(slotX()).alpha(slotAlpha());
    else
        tween(this, this, CHANGE_TIME).x(x() - direction * EXIT_DISTANCE).scale(0).alpha(0).onComplete([this] {
            destroy();
        });
}

double NewsIcon::slotX() const {
    return (_listPossition + ICONS_SITE_LIMIT) * ICO_MAX_WIDTH + (ICO_MAX_WIDTH - width()) / 2;
}

double NewsIcon::slotAlpha() const {
    // Gives 1 in the middle, 0.6 beside it and 0.2 in the outer slots.
    return 1 - std::abs(_listPossition) * ALPHA_STEP;
}

NewsIconsPanel::NewsIconsPanel(std::vector<Xml> entries, int currentId)
    : _xmlList(std::move(entries)), _currentId(currentId) {
    for (int possition = -ICONS_SITE_LIMIT; possition <= ICONS_SITE_LIMIT; ++possition)
        addIcon(possition);
}

void NewsIconsPanel::animateChange(int direction) {
    // An icon that is still leaving goes now, so that it cannot be stepped back in beside its successor.
    for (const auto& child : children())
        if (std::abs(as<NewsIcon>(child)->possition()) > ICONS_SITE_LIMIT)
            child->destroy();

    // Must come before _currentId moves. With entry 4 current and a step of 1, this adds entry 7
    // at slot 3; after the step it is at slot 2, which matches 5 + 2.
    addIcon(direction * (ICONS_SITE_LIMIT + 1));
    for (const auto& child : children())
        as<NewsIcon>(child)->step(direction);
    _currentId += direction;
    after(this, CHANGE_TIME, [this] { dispatch(GameEvent::FINISHED); });
}

void NewsIconsPanel::addIcon(int possition) {
    const int index = _currentId + possition;
    // Near either end of the list some slots have no entry and stay empty.
    if (index >= 0 && index < std::ssize(_xmlList))
        add<NewsIcon>(imageOf(_xmlList[index].attr("icon"), MenuWindow::LIBRARY), possition);
}

} // namespace game
