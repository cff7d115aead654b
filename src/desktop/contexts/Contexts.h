#pragma once

#include "runtime/ExtensionContext.h"

namespace desktop {

/// The desktop's side of the game's four extensions; null for any other id. There is no store, advertising or sharing
/// service here, and the contexts say so: none of them reports a success, pays anything or uses the network.
rt::Ref<rt::ExtensionContext> openContext(const std::string& id);

} // namespace desktop
