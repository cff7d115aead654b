#include "desktop/contexts/DeviceContext.h"

#include "desktop/contexts/Toast.h"
#include "game/core/Shortcuts.h"

#include <sys/utsname.h>

namespace desktop {
namespace {

using namespace rt;

ExtensionValue systemName() {
    utsname system{};
    return uname(&system) == 0 ? ExtensionValue(std::string(system.sysname)) : ExtensionValue();
}

void composeMail(const Arguments& arguments) {
    const auto encoded = [&](std::size_t index) { return percentEncode(argument<std::string>(arguments, index)); };
    const std::string address = replaceAll(encoded(0), "%40", "@");
    if (!app().openUrl("mailto:" + address + "?subject=" + encoded(1) + "&body=" + encoded(2)))
        showToast(game::textOf("device_no_mail"));
}

} // namespace

ExtensionValue DeviceContext::call(const std::string& name, const Arguments& arguments) {
    if (name == "os")
        return systemName();
    if (name == "model")
        return "desktop";

    if (name == "send")
        composeMail(arguments);
    else if (name == "toast")
        showToast(argument<std::string>(arguments, 0));
    else if (name == "notify")
        log::debug(2, "Notification: {}", argument<std::string>(arguments, 2));
    else if (name == "alert")
        _alerts.emplace_back();
    else if (name.starts_with("alert"))
        alertCall(name, arguments);
    return {};
}

void DeviceContext::onDestroy() {
    if (_shown)
        _shown->destroy();
    ExtensionContext::onDestroy();
}

void DeviceContext::alertCall(const std::string& name, const Arguments& arguments) {
    const auto id = argument<std::int64_t>(arguments, 0, -1);
    if (id < 0 || id >= std::ssize(_alerts))
        return;
    AlertContent& alert = _alerts[id];
    const auto text = argument<std::string>(arguments, 1);

    if (name == "alertTitle")
        alert.title = text;
    else if (name == "alertMessage")
        alert.message = text;
    else if (name == "alertPositiveButton")
        alert.positive = text;
    else if (name == "alertNegativeButton")
        alert.negative = text;
    else if (name == "alertNeutralButton")
        alert.neutral = text;
    else if (name == "alertItems")
        alert.items = text.empty() ? std::vector<std::string>() : split(text, ";");
    else if (name == "alertCancelable")
        alert.cancelable = argument<bool>(arguments, 1);
    else if (name == "alertIcon")
        alert.icon = Image::fromPng(decodeBase64(argument<std::string>(arguments, 2)).value_or(""));
    else if (name == "alertShow") {
        _waiting.push_back(id);
        showNextAlert();
    }
}

void DeviceContext::showNextAlert() {
    if (_shown || _waiting.empty())
        return;
    const std::size_t id = _waiting.front();
    _waiting.pop_front();
    _shown = stage().overlay().add<AlertDialog>(_alerts[id], [this, id](const std::string& code, int item) {
        if (!code.empty())
            post(code, item < 0 ? std::to_string(id) : fmt::format("{};{}", id, item));
        showNextAlert();
    });
}

} // namespace desktop
