/*
 * Builds a device dialog by sending each property over the bridge with the alert's id, and keeps
 * the listeners on this side. The bridge's owner later passes the player's choice to `answer`,
 * which picks the callback.
 */
#include "game/bridges/device/Alert.h"

#include "game/bridges/Bridge.h"

namespace game {

std::array<ExtensionValue, 2> iconArguments(const DeviceIcon& icon) {
    if (const int* number = std::get_if<int>(&icon))
        return {*number, ExtensionValue()};
    // An image without content counts as no icon, so `toPng` is not called on it.
    if (const Image* picture = std::get_if<Image>(&icon); picture && *picture)
        return {-1, encodeBase64(picture->toPng())};
    return {-1, ExtensionValue()};
}

Alert::Alert(Bridge* bridge, int id) : _bridge(bridge), _id(id) {
    _bridge->call("alert");
}

Alert& Alert::setIcon(const DeviceIcon& icon) {
    const auto [iconId, iconPng] = iconArguments(icon);
    _bridge->call("alertIcon", {_id, iconId, iconPng});
    return *this;
}

Alert& Alert::setItems(const std::vector<std::string>& items, std::shared_ptr<IAlertItemListener> listener) {
    _itemListener = std::move(listener);
    // The items travel as one text: "Map" and "Shop" become "Map;Shop".
    return send("alertItems", join(items, ";"));
}

Alert& Alert::setAlertListener(std::shared_ptr<IAlertDialogListener> listener) {
    _dialogListener = std::move(listener);
    return *this;
}

void Alert::show() {
    _bridge->call("alertShow", {_id});
}

void Alert::answer(std::string_view code, int index) {
    // The local copy keeps the listener alive during its callback, even if that callback sets
    // another one. The dialog listener below is held the same way.
    if (const auto items = _itemListener; items && code == "ALERT_SELECTED_ITEM")
        items->selectedCallback(index);

    const auto dialog = _dialogListener;
    if (!dialog)
        return;
    if (code == "ALERT_POSITIVE")
        dialog->positiveCallback();
    else if (code == "ALERT_NEGATIVE")
        dialog->negativeCallback();
    else if (code == "ALERT_NEUTRAL")
        dialog->neutralCallback();
}

Alert& Alert::send(const std::string& call, ExtensionValue value) {
    _bridge->call(call, {_id, std::move(value)});
    return *this;
}

} // namespace game
