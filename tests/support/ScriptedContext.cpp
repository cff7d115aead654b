/*
 * Swaps one extension's context for a scripted one by wrapping the function with which the
 * environment opens extensions. Each context made this way is kept in a service under its id,
 * where a test finds it after the application has opened the extension. A call is recorded first,
 * then answered from the script, then passed to the context behind, if there is one.
 */
#include "support/ScriptedContext.h"

namespace game {
namespace {

struct Installed {
    std::map<std::string, Ref<ScriptedContext>> contexts;
};

std::string describe(const ExtensionValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace

void adjustEnvironment(drive::Driver& driver, std::function<void(Environment&)> change) {
    // The earlier hook is copied into the new one before it is replaced, and runs first, so a
    // later change builds on what the earlier ones set.
    driver.options().adjust = [earlier = driver.options().adjust,
                               change = std::move(change)](Environment& environment) {
        if (earlier)
            earlier(environment);
        change(environment);
    };
}

void ScriptedContext::install(drive::Driver& driver, const std::string& id, bool passOn) {
    adjustEnvironment(driver, [id, passOn](Environment& environment) {
        environment.openExtension =
            [id, passOn, desktop = environment.openExtension](const std::string& wanted) -> Ref<ExtensionContext> {
            if (wanted != id)
                return desktop(wanted);
            // Opening the same id again replaces the entry, so a reference from before then must
            // not be kept.
            return service<Installed>().contexts[id] = make<ScriptedContext>(passOn ? desktop(id) : nullptr);
        };
    });
}

ScriptedContext& ScriptedContext::of(const std::string& id) {
    // Throws if the extension has not been opened yet, since installing alone makes no context.
    return *service<Installed>().contexts.at(id);
}

ScriptedContext::ScriptedContext(ExtensionContext* behind) : _behind(behind) {
    if (_behind)
        _behind->addListener(StatusEvent::STATUS, this, &ScriptedContext::forward);
}

ExtensionValue ScriptedContext::call(const std::string& name, const std::vector<ExtensionValue>& arguments) {
    std::vector<std::string> described;
    std::ranges::transform(arguments, std::back_inserter(described), describe);
    _calls.push_back(fmt::format("{}({})", name, join(described, ", ")));

    // A scripted answer wins even with passOn, and the context behind then does not hear of the
    // call.
    if (const auto answer = answers.find(name); answer != answers.end())
        return answer->second;
    return _behind ? _behind->call(name, arguments) : ExtensionValue();
}

} // namespace game
