#pragma once

#include "desktop/contexts/AlertDialog.h"
#include "desktop/contexts/Arguments.h"

namespace desktop {

/// The device as a desktop is one: real alerts, messages and e-mail through the system's mail program. It tells nothing
/// that identifies the player, and gives no network time rather than fake a passed check with the local clock.
class DeviceContext : public rt::ExtensionContext {
public:
    rt::ExtensionValue call(const std::string& name, const Arguments& arguments) override;

protected:
    void onDestroy() override;

private:
    void alertCall(const std::string& name, const Arguments& arguments);
    void showNextAlert();

    /// An alert's number is its place here.
    std::vector<AlertContent> _alerts;
    std::deque<std::size_t> _waiting;
    rt::Weak<AlertDialog> _shown;
};

} // namespace desktop
