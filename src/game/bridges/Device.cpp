/*
 * Keeps the facts about the device that `init` reads once, and forwards the other requests to the
 * `DeviceInfo` service. Until `init` has run, the getters give a density of 160 dpi and empty
 * texts.
 */
#include "game/bridges/Device.h"

#include "game/bridges/device/DeviceInfo.h"
#include "game/core/Shortcuts.h"

namespace game {
namespace {

constexpr int TOAST_MILLISECONDS = 3000;

} // namespace

void Device::init() {
    Device& device = instance();
    // Zero or less falls back to 160, because `width` and `height` divide by a scale made from
    // this number.
    const int dpi = parseInt(app().setting("dpi"));
    device._dpi = dpi > 0 ? dpi : BASE_DPI;
    device._serial = info().serial();
    device._accounts = info().accounts();
    device._os = info().os();
    device._deviceModel = info().model();
    // The serial and the accounts identify the player, so they stay out of the log.
    log::debug(2, "Running on {} ({})", device._os, device._deviceModel);
}

// Each limit belongs to the lower step: 160 dpi gives 1, 161 gives 1.5, 240 still gives 1.5 and
// 241 gives 2.
double Device::density() {
    if (dpi() <= 120)
        return 0.75;
    if (dpi() <= 160)
        return 1;
    return dpi() <= 240 ? 1.5 : 2;
}

void Device::email(const std::string& receiver, const std::string& subject, const std::string& text) {
    info().email(receiver, subject, text);
}

void Device::notify(int notificationID, const std::string& title, const std::string& message, const DeviceIcon& icon,
                    int number) {
    info().notify(notificationID, title, message, DeviceInfo::NOTIFICATION_FLAG_AUTO_CANCEL, icon, number);
}

void Device::lightsOut(int milliseconds) {
    info().lightsOut(milliseconds);
}

Alert& Device::alert() {
    return info().createAlert();
}

double Device::getServerTime() {
    return info().serverTime(app().setting("timeHost"));
}

void Device::openStorePage() {
    openPage("googlePlayUrl");
}

void Device::openPrivacyPage() {
    openPage("privacyPolicyUrl");
}

DeviceInfo& Device::info() {
    return service<DeviceInfo>();
}

void Device::openPage(std::string_view setting) {
    const std::string url = app().setting(setting);
    // An empty address is never handed to the system; it ends in the same toast as an address that
    // fails to open.
    if (url.empty() || !app().openUrl(url))
        info().toast(textOf("device_unavailable"), TOAST_MILLISECONDS);
}

} // namespace game
