#pragma once

#include "runtime/ExtensionContext.h"

namespace desktop {

using Arguments = std::vector<rt::ExtensionValue>;

/// The argument at that place; `fallback` when it is missing or of another type.
template <class T>
T argument(const Arguments& arguments, std::size_t index, T fallback = {}) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : fallback;
}

} // namespace desktop
