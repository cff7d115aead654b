/*
 * Alerts the player when the wall clock, in whole milliseconds, and the server's time lie further
 * apart than the tolerance.
 */
#include "game/core/clock/ClockCheck.h"

#include "game/bridges/Device.h"
#include "game/core/Shortcuts.h"

namespace game {
namespace {

constexpr double TOLERATED_MILLISECONDS = 90000;

} // namespace

bool checkDeviceClock(std::shared_ptr<IAlertDialogListener> listener) {
    const double local = std::round(app().wallClock() * 1000);
    const double network = Device::getServerTime();
    // A server time of -1 stands for no answer and passes. A gap of exactly 90000 ms passes too.
    if (network == -1 || std::abs(network - local) <= TOLERATED_MILLISECONDS)
        return true;

    Device::alert()
        .setMessage(textOf("time_error"))
        .setIcon(imageOf("menu_welcome_ico", "startMenu"))
        .setPositiveButton(textOf("alert_ok"))
        .setAlertListener(std::move(listener))
        .show();
    return false;
}

} // namespace game
