#pragma once

#include "runtime/ExtensionContext.h"

namespace desktop {

/// The desktop's side of the extension with this id, or null for an id that it does not serve.
rt::Ref<rt::ExtensionContext> openContext(const std::string& id);

} // namespace desktop
