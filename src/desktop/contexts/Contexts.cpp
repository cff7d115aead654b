#include "desktop/contexts/Contexts.h"

#include "desktop/contexts/DeviceContext.h"
#include "desktop/contexts/QuorvexContext.h"
#include "desktop/contexts/SocialContext.h"
#include "desktop/contexts/UpdaterContext.h"

namespace desktop {

rt::Ref<rt::ExtensionContext> openContext(const std::string& id) {
    if (id == "com.lumoragames.device")
        return rt::make<DeviceContext>();
    if (id == "com.lumoragames.vantorraSocial")
        return rt::make<SocialContext>();
    if (id == "com.lumoragames.quorvex")
        return rt::make<QuorvexContext>();
    if (id == "com.lumoragames.googleUpdater")
        return rt::make<UpdaterContext>();
    return nullptr;
}

} // namespace desktop
