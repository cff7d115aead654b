#pragma once

#include "desktop/contexts/Arguments.h"

namespace desktop {

/// Fails every share, and tells the player why.
class SocialContext : public rt::ExtensionContext {
public:
    rt::ExtensionValue call(const std::string& name, const Arguments& arguments) override;
};

} // namespace desktop
