#pragma once

#include "game/Prelude.h"

#include <variant>

namespace game {

class Bridge;

/// No icon, a `SmallIcon` number or a picture.
using DeviceIcon = std::variant<std::monostate, int, Image>;

/// An icon as the device takes it: its number or -1, and the Base64 text of its PNG or null.
std::array<ExtensionValue, 2> iconArguments(const DeviceIcon& icon);

class IAlertDialogListener {
public:
    virtual ~IAlertDialogListener() = default;
    virtual void positiveCallback() = 0;
    virtual void negativeCallback() = 0;
    virtual void neutralCallback() = 0;
};

class IAlertItemListener {
public:
    virtual ~IAlertItemListener() = default;
    virtual void selectedCallback(int index) = 0;
};

/// A dialog that the device shows above the game, described by chaining. It owns its listeners, and hears only the
/// notices that carry its id.
class Alert : public Object {
public:
    /// The device numbers its dialogs in the order they are asked for, so `id` must follow the same order.
    Alert(Bridge* bridge, int id);

    Alert& setTitle(const std::string& title) { return send("alertTitle", title); }
    Alert& setMessage(const std::string& message) { return send("alertMessage", message); }
    Alert& setIcon(const DeviceIcon& icon);
    Alert& setPositiveButton(const std::string& text) { return send("alertPositiveButton", text); }
    Alert& setNegativeButton(const std::string& text) { return send("alertNegativeButton", text); }
    Alert& setNeutralButton(const std::string& text) { return send("alertNeutralButton", text); }
    /// Items cannot hold ";".
    Alert& setItems(const std::vector<std::string>& items, std::shared_ptr<IAlertItemListener> listener);
    Alert& setCancelable(bool cancelable) { return send("alertCancelable", cancelable); }
    Alert& setAlertListener(std::shared_ptr<IAlertDialogListener> listener);
    void show();

    int id() const { return _id; }

    /// Passes a notice about this alert on to its listener. `index` is that of a chosen item.
    void answer(std::string_view code, int index);

private:
    Alert& send(const std::string& call, ExtensionValue value);

    Weak<Bridge> _bridge;
    int _id;
    std::shared_ptr<IAlertDialogListener> _dialogListener;
    std::shared_ptr<IAlertItemListener> _itemListener;
};

} // namespace game
