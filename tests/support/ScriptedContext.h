#pragma once

#include "drive/Driver.h"
#include "game/Prelude.h"

namespace game {

/// Stands behind one extension in place of the desktop's context. It writes down every call, answers as told, and
/// posts only the notices that the test gives it.
class ScriptedContext : public ExtensionContext {
public:
    /// Puts one behind the id from the driver's next start on. With `passOn`, calls for which there is no answer still
    /// reach the desktop's context, whose notices come through.
    static void install(drive::Driver& driver, const std::string& id, bool passOn = false);
    /// The one behind that id in the running application.
    static ScriptedContext& of(const std::string& id);

    explicit ScriptedContext(ExtensionContext* behind);

    ExtensionValue call(const std::string& name, const std::vector<ExtensionValue>& arguments) override;

    /// The calls since this was last asked, each as "name(first, second)".
    std::vector<std::string> takeCalls() { return std::exchange(_calls, {}); }

    std::map<std::string, ExtensionValue> answers;

private:
    void forward(StatusEvent& notice) { post(notice.code, notice.level); }

    Ref<ExtensionContext> _behind;
    std::vector<std::string> _calls;
};

/// Changes the environment from the driver's next start on, in addition to earlier changes.
void adjustEnvironment(drive::Driver& driver, std::function<void(Environment&)> change);

} // namespace game
