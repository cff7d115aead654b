/*
 * Opens an extension context, hands its status notices to the subclass through `onNotice`, and
 * narrows its loosely typed answers to plain text or numbers.
 */
#include "game/bridges/Bridge.h"

namespace game {

Bridge::Bridge(const std::string& contextId) : _context(app().openExtension(contextId)) {
    if (_context)
        _context->addListener(StatusEvent::STATUS, this, &Bridge::onStatus);
    else
        log::debug(4, "The extension {} is not available", contextId);
}

ExtensionValue Bridge::call(const std::string& name, const std::vector<ExtensionValue>& arguments) const {
    return _context ? _context->call(name, arguments) : ExtensionValue();
}

std::string Bridge::askText(const std::string& name) const {
    const ExtensionValue answer = call(name);
    // An answer of another type reads as empty, just like no answer.
    const auto* text = std::get_if<std::string>(&answer);
    return text ? *text : "";
}

double Bridge::askNumber(const std::string& name, const std::vector<ExtensionValue>& arguments) const {
    const ExtensionValue answer = call(name, arguments);
    // Whole and real numbers are separate alternatives of the answer, so each is tried; reading
    // only one would turn the other into 0.
    if (const auto* whole = std::get_if<std::int64_t>(&answer))
        return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&answer);
    return real ? *real : 0;
}

} // namespace game
