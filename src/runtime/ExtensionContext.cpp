/*
 * Turns each posted notice into a call with no delay, filed under the method post itself, the key
 * by which dropPendingNotices cancels those still waiting.
 */
#include "runtime/ExtensionContext.h"

#include "runtime/time/Calls.h"

namespace rt {

void ExtensionContext::post(std::string code, std::string level) {
    const auto raise = [this, code = std::move(code), level = std::move(level)] { dispatch(StatusEvent(code, level)); };
    after(this, 0, raise, &ExtensionContext::post);
}

void ExtensionContext::dropPendingNotices() {
    cancelCalls(this, &ExtensionContext::post);
}

} // namespace rt
