#pragma once

#include "desktop/contexts/Arguments.h"

namespace desktop {

/// Stands where the publisher's SDK would. Whatever needs a service fails, with a message when the player asked for it;
/// analytics go to the debug log, and the banner is never drawn.
class QuorvexContext : public rt::ExtensionContext {
public:
    rt::ExtensionValue call(const std::string& name, const Arguments& arguments) override;
};

} // namespace desktop
