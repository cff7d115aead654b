#pragma once

#include "game/Prelude.h"
#include "game/bridges/device/Alert.h"

namespace game {

class DeviceInfo;

/// The game's door to the device: its screen metrics, facts, alerts, e-mail and network time.
class Device {
public:
    /// Computes the metrics and fetches the facts.
    static void init();

    static int dpi() { return instance()._dpi; }
    /// 0.75, 1, 1.5 or 2.
    static double density();
    static double screenWidth() { return stage().stageWidth(); }
    static double screenHeight() { return stage().stageHeight(); }
    /// The furthest that a view zooms in.
    static double physicalPixelsScale() { return density() * dpi() / BASE_DPI; }
    /// The screen in density-independent pixels.
    static double width() { return screenWidth() / physicalPixelsScale(); }
    static double height() { return screenHeight() / physicalPixelsScale(); }

    /// Empty when the device does not tell.
    static const std::string& serial() { return instance()._serial; }
    static const std::vector<std::string>& accounts() { return instance()._accounts; }
    static const std::string& os() { return instance()._os; }
    static const std::string& deviceModel() { return instance()._deviceModel; }

    static void email(const std::string& receiver = {}, const std::string& subject = {}, const std::string& text = {});
    static void notify(int notificationID, const std::string& title, const std::string& message,
                       const DeviceIcon& icon = {}, int number = 0);
    static void lightsOut(int milliseconds);

    /// A new alert, which lives for the whole run.
    static Alert& alert();

    /// Milliseconds since 1970, or -1 when they cannot be had. The call lasts as long as the query.
    static double getServerTime();

    /// Each opens the address of its setting, or tells the player that it cannot.
    static void openStorePage();
    static void openPrivacyPage();

private:
    static constexpr int BASE_DPI = 160;

    static Device& instance() { return service<Device>(); }
    static DeviceInfo& info();
    static void openPage(std::string_view setting);

    int _dpi = BASE_DPI;
    std::string _serial;
    std::vector<std::string> _accounts;
    std::string _os;
    std::string _deviceModel;
};

} // namespace game
