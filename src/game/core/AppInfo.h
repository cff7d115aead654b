#pragma once

#include "game/Prelude.h"

/// What the application's descriptor says of it.
namespace game::AppInfo {

inline const std::string& id() {
    return app().descriptor().id;
}

inline const std::string& version() {
    return app().descriptor().versionNumber;
}

inline const std::string& versionLabel() {
    return app().descriptor().versionLabel;
}

} // namespace game::AppInfo
