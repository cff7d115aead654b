#pragma once

#include "runtime/events/EventDispatcher.h"

#include <cstdint>
#include <variant>

namespace rt {

/// An argument or an answer of an extension. `std::monostate` is null, which differs from "".
using ExtensionValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// A notice from an extension.
struct StatusEvent : Event {
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level) : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

    std::string code;
    std::string level;
};

/// A door to a service of the platform: calls by name, answered at once, and notices that come later. Opened by
/// `Application::openExtension`; destroying it drops the notices still on their way.
class ExtensionContext : public EventDispatcher {
public:
    virtual ExtensionValue call(const std::string& name, const std::vector<ExtensionValue>& arguments = {}) = 0;

    /// Raises a `StatusEvent` at a later refresh, in the order posted.
    void post(std::string code, std::string level = {});
    void dropPendingNotices();
};

} // namespace rt
