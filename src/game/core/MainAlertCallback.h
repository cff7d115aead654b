#pragma once

#include "game/bridges/device/Alert.h"

namespace game {

/// Hears the clock alert that a regain of the focus raises. Its button brings the start menu back over the game, whose
/// PLAY then checks the clock again.
class MainAlertCallback : public IAlertDialogListener {
public:
    void positiveCallback() override;
    void negativeCallback() override {}
    void neutralCallback() override {}
};

} // namespace game
