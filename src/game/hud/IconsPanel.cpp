/*
 * Lays icons out in one column behind a mask, with a page button above and below. Adding or
 * deleting an icon sorts and places the whole list and then clamps the first visible row; a new
 * height recounts the rows before that. Paging moves the container, while the icons keep their
 * places in it. init() has to run first, since the layout needs the container and both buttons; a
 * null _container marks a column that is not built.
 */
#include "game/hud/IconsPanel.h"

#include "game/bridges/Device.h"
#include "game/core/Core.h"
#include "game/hud/Icon.h"

namespace game {
namespace {

constexpr double ICON_SHARE_OF_HEADER = 0.8;

double iconSize() {
    return IconsPanel::SIZE_SCALED() * ICON_SHARE_OF_HEADER;
}

double usableHeightAbove(double bottom) {
    // The offset is taken off twice, once for the gap above the column and once for an equal gap
    // below it.
    return (bottom < 0 ? stage().stageHeight() : bottom) - IconsPanel::SIZE_SCALED() - 2 * Constants::LP_Y_OFFSET;
}

} // namespace

IconsPanel& IconsPanel::leftPanel() {
    return service<IconsPanel>();
}

double IconsPanel::SIZE_SCALED() {
    return double(Constants::LP_SIZE) * stage().stageHeight() / Constants::DEFAULT_HEIGHT;
}

void IconsPanel::init() {
    // Clears away a column left from an earlier init(), so that buttons and icons are not doubled.
    dismantle();
    setTakesInput(false);
    setXY(Constants::LP_X_POS, SIZE_SCALED() + Constants::LP_Y_OFFSET);
    _up = addPageButton("up", -1);
    _down = addPageButton("down", 1);
    _container = add<Sprite>();
    _container->addListener(PointerEvent::CLICK, this, &IconsPanel::onIconTap, {.capture = true});
    _usableHeight = usableHeightAbove(-1);
    _extraWidth = 0;
    _active = true;
    // Comes last, because it reads both buttons, the container and _usableHeight.
    countRows();
}

void IconsPanel::dismantle() {
    removeFromParent();
    GameManager::destroyVectors(_icons);
    _container.destroyAndReset();
    _up.destroyAndReset();
    _down.destroyAndReset();
}

Ref<Button> IconsPanel::addPageButton(const std::string& direction, int step) {
    auto button = addButton(this, direction + "Dark", direction + "Normal", "leftPanel", {}, {.align = 7});
    button->setWidth(iconSize());
    button->setScaleY(button->scaleX());
    button->onClick(this, [this, step] { page(step); });
    return button;
}

void IconsPanel::addToParent() {
    displayLayers().hudLayer()->addChild(this);
}

void IconsPanel::remove() {
    removeFromParent();
}

void IconsPanel::activate() {
    _active = true;
}

void IconsPanel::deactivate() {
    _active = false;
}

void IconsPanel::addNewIco(Icon* icon) {
    if (!_container || std::ranges::count(_icons, icon, &Ref<Icon>::get) > 0)
        return;
    _icons.emplace_back(icon);
    _container->addChild(icon);
    icon->resize(iconSize());
    refreshIcons();
}

void IconsPanel::deleteIcon(Icon* icon) {
    if (std::erase_if(_icons, [icon](const Ref<Icon>& each) { return each.get() == icon; }) == 0)
        return;
    icon->destroy();
    refreshIcons();
}

Point IconsPanel::getIconPosition(int i) const {
    // Adding half an icon gives the centre: row 2 lies 2.5 icon sizes below the container's
    // origin. The container's y includes the paging, so a row that is paged out gets a point
    // outside the window.
    return xy() + _container->xy() + Point{0.5, i + 0.5} * iconSize();
}

void IconsPanel::changePanelMaskWidth(double extra) {
    _extraWidth = extra;
    if (!_container)
        return;
    // A density below 1 counts as 1: an extra of 40 adds 40 at density 0.75 and 80 at density 2.
    const double width = iconSize() + extra * std::max(Device::density(), 1.0);
    _container->setMask(make<Shape>(Rect{0, _up->height(), width, _rowLimit * iconSize()}));
}

void IconsPanel::changePanelHeight(double height) {
    const double usable = usableHeightAbove(height);
    if (!_container || usable == _usableHeight)
        return;
    _usableHeight = usable;
    countRows();
}

void IconsPanel::countRows() {
    const double room = _usableHeight - _up->height() - _down->height();
    // Takes the largest number of rows that stays strictly below the room, but at least 1. With
    // icons of 60, a room of 330 gives ceil(5.5) - 1 = 5 rows, and a room of exactly 300 gives 4.
    _rowLimit = std::max(1, toInt(std::ceil(room / iconSize())) - 1);
    _firstRow = 0;
    _down->setY(_up->height() + _rowLimit * iconSize());
    changePanelMaskWidth(_extraWidth);
    refreshIcons();
}

void IconsPanel::refreshIcons() {
    // Sorts by kind first and by rank within the kind second. Being stable, it leaves icons of
    // equal rank in the order they were added.
    std::ranges::stable_sort(_icons, {},
                             [](const Ref<Icon>& icon) { return std::pair(icon->globalIndex(), icon->groupIndex()); });
    for (int row = 0; row < std::ssize(_icons); ++row)
        _icons[row]->setXY(0, row * iconSize());
    refreshButtons();
}

void IconsPanel::refreshButtons() {
    // With 8 icons and 5 rows the last first row is 3, and there the down button disappears. When
    // all icons fit it is 0 and both buttons are hidden. The clamp also pulls the column back
    // after icons have been deleted.
    const int lastFirstRow = std::max(0, static_cast<int>(_icons.size()) - _rowLimit);
    _firstRow = std::clamp(_firstRow, 0, lastFirstRow);
    _container->setY(_up->height() - _firstRow * iconSize());
    _up->setVisible(_firstRow > 0);
    _down->setVisible(_firstRow < lastFirstRow);
}

void IconsPanel::page(int step) {
    if (!_active)
        return;
    _firstRow += step;
    refreshButtons();
}

void IconsPanel::onIconTap(Event& event) {
    event.stopPropagation();
    Icon* icon = as<Icon>(event.target());
    if (!_active || !icon)
        return;
    // The dialog comes before deleteIcon(), which destroys the icon.
    icon->showDialog();
    if (icon->destroyOnEnter())
        deleteIcon(icon);
}

} // namespace game
