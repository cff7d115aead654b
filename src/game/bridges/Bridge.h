#pragma once

#include "game/Prelude.h"

namespace game {

/// The game's end of one extension context, opened when the bridge is made. Without a context, and after `dispose`,
/// every call is skipped and answers nothing, so that the game runs on.
class Bridge : public EventDispatcher {
public:
    explicit Bridge(const std::string& contextId);

    bool isOpen() const { return _context != nullptr; }
    ExtensionValue call(const std::string& name, const std::vector<ExtensionValue>& arguments = {}) const;

    /// Closes the context and drops the notices still on their way. Safe twice.
    virtual void dispose() { _context.destroyAndReset(); }

protected:
    /// Calls whose answer is read as one type; no answer is "", 0 or false.
    std::string askText(const std::string& name) const;
    double askNumber(const std::string& name, const std::vector<ExtensionValue>& arguments = {}) const;
    bool askFlag(const std::string& name) const { return call(name) == ExtensionValue(true); }

    virtual void onNotice(const std::string& code, const std::string& level) = 0;

private:
    void onStatus(StatusEvent& notice) { onNotice(notice.code, notice.level); }

    Ref<ExtensionContext> _context;
};

} // namespace game
