#pragma once

#include "desktop/contexts/Arguments.h"

namespace desktop {

/// Stands where the publisher's SDK would. Whatever needs a service fails, with a message when the player asked for it;
/// analytics go to the debug log, and the banner is never drawn.
class QuorvexContext : public rt::ExtensionContext {
public:
    struct Banner {
        bool visible = false;
        std::int64_t left = 0;
        std::int64_t top = 0;
    };

    rt::ExtensionValue call(const std::string& name, const Arguments& arguments) override;

    /// Where the game would like the banner.
    const Banner& banner() const { return _banner; }

private:
    Banner _banner;
};

} // namespace desktop
