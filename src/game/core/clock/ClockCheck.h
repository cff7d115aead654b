#pragma once

#include "game/bridges/device/Alert.h"

namespace game {

/// Compares the device's clock with network time, since timed work is caught up by the former. When they are too far
/// apart it shows an alert, with that listener, and gives false. Without network time the clock passes.
bool checkDeviceClock(std::shared_ptr<IAlertDialogListener> listener = {});

} // namespace game
