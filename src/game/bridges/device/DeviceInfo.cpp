/*
 * Turns the raw answers of the device extension into lists and times, and routes notices to the
 * alert they name.
 */
#include "game/bridges/device/DeviceInfo.h"

namespace game {

std::vector<std::string> DeviceInfo::accounts() const {
    const std::string answer = askText("accounts");
    return answer.empty() ? std::vector<std::string>() : split(answer, ";");
}

double DeviceInfo::serverTime(const std::string& host) const {
    const double answer = host.empty() ? 0 : askNumber("serverTime", {host});
    // 0 is what `askNumber` gives for no answer, so it becomes -1, as does a number that is not
    // finite.
    return answer == 0 || !std::isfinite(answer) ? -1 : answer;
}

void DeviceInfo::email(const std::string& receiver, const std::string& subject, const std::string& text) const {
    call("send", {receiver, subject, text});
}

void DeviceInfo::notify(int id, const std::string& title, const std::string& message, int flags, const DeviceIcon& icon,
                        int number, bool showNumber) const {
    const auto [iconId, iconPng] = iconArguments(icon);
    call("notify",
         {id, showNumber ? ExtensionValue(number) : ExtensionValue(), title, message, flags, iconId, iconPng});
}

Alert& DeviceInfo::createAlert() {
    // The size is read before the alert is added, so the first alert gets id 0 and each id matches
    // its index.
    return *_vecAlerts.emplace_back(make<Alert>(this, static_cast<int>(_vecAlerts.size())));
}

void DeviceInfo::onNotice(const std::string& code, const std::string& level) {
    // The level holds the id and perhaps an item: "2;1" tells alert 2 that item 1 was chosen,
    // while "2" passes index 0.
    const auto fields = split(level, ";");
    const auto id = parseNumber(fields.front());
    // The range is tested before the conversion to an index. Unknown ids and fractions such as 1.5
    // are ignored.
    if (id && *id >= 0 && *id < static_cast<double>(_vecAlerts.size()) && *id == toInt(*id))
        _vecAlerts[toInt(*id)]->answer(code, fields.size() > 1 ? parseInt(fields[1]) : 0);
}

} // namespace game
