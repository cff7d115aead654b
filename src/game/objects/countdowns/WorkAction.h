#pragma once

#include "game/core/Constants.h"
#include "game/objects/countdowns/Action.h"

namespace game {

/// The countdown of a production or ship order: not working, working, then finished until it is collected.
class WorkAction : public Action {
public:
    explicit WorkAction(GameObject* object, std::string processName = "");

    void start(int seconds, int type = 0) override;
    void stop() override;

    /// One of `Constants::WS_`. Writing "not working" also clears the type.
    int status() const { return _status; }
    void setStatus(int status);

    /// Names the collect bubble's sheet.
    const std::string& processName() const { return _processName; }
    void setProcessName(std::string name) { _processName = std::move(name); }

private:
    void finished() override;

    int _status = Constants::WS_NOT_WORKING;
    std::string _processName;
};

} // namespace game
