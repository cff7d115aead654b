#pragma once

#include "game/bridges/Bridge.h"
#include "game/bridges/device/Alert.h"

namespace game {

/// The state of the device's network at the moment it is asked.
class NetworkInfo {
public:
    explicit NetworkInfo(Bridge* bridge) : _bridge(bridge) {}

    bool isAvailable() const { return ask("networkAvailable"); }
    bool isConnected() const { return ask("networkConnected"); }
    bool isConnectedOrConnecting() const { return ask("networkConnectedOrConnecting"); }
    bool isFailover() const { return ask("networkFailover"); }
    bool isRoaming() const { return ask("networkRoaming"); }

private:
    bool ask(const std::string& name) const { return _bridge->call(name) == ExtensionValue(true); }

    Ref<Bridge> _bridge;
};

/// The device extension: facts, notifications, e-mail, network time and alerts. It owns every alert of the run.
class DeviceInfo : public Bridge {
public:
    static constexpr char CONTEXT_ID[] = "com.lumoragames.device";

    static constexpr int NOTIFICATION_FLAG_ONGOING_EVENT = 2;
    static constexpr int NOTIFICATION_FLAG_ONLY_ALERT_ONCE = 8;
    static constexpr int NOTIFICATION_FLAG_AUTO_CANCEL = 16;

    DeviceInfo() : Bridge(CONTEXT_ID) {}

    std::string serial() const { return askText("serial"); }
    std::string imei() const { return askText("imei"); }
    std::string os() const { return askText("os"); }
    std::string model() const { return askText("model"); }
    int versionSDK() const { return toInt(askNumber("versionSDK")); }
    std::vector<std::string> accounts() const;
    NetworkInfo networkInfo() { return NetworkInfo(this); }

    /// Milliseconds since 1970; -1 without a host or an answer.
    double serverTime(const std::string& host) const;

    void lightsOut(int milliseconds) const { call("lightsOut", {milliseconds}); }
    void toast(const std::string& text, int duration) const { call("toast", {text, duration}); }
    void email(const std::string& receiver = {}, const std::string& subject = {}, const std::string& text = {}) const;
    void notify(int id, const std::string& title, const std::string& message, int flags = NOTIFICATION_FLAG_AUTO_CANCEL,
                const DeviceIcon& icon = {}, int number = 0, bool showNumber = false) const;

    Alert& createAlert();

private:
    void onNotice(const std::string& code, const std::string& level) override;

    /// An alert's id is its place here.
    std::vector<Ref<Alert>> _vecAlerts;
};

} // namespace game
