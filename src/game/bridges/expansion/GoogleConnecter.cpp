/*
 * Translates between typed calls and the text protocol of the bridge. Each known notice code is
 * dispatched as an event whose data has the type that belongs to the code, and listeners rely on
 * that pairing when they call std::get. A code that is not listed is dropped.
 */
#include "game/bridges/expansion/GoogleConnecter.h"

namespace game {
namespace {

using Notice = GoogleConnecterEvent;

// Exactly count fields come back: missing ones are empty and surplus ones are cut, so the callers
// may index without a check. A result of "main.obb" alone gives {"main.obb", ""}, that is, no
// patch.
std::vector<std::string> fieldsOf(const std::string& level, std::size_t count) {
    auto fields = split(level, ";");
    fields.resize(count);
    return fields;
}

Notice::Progress parseProgress(const std::string& level) {
    const auto fields = fieldsOf(level, 5);
    // The fields are read by position: in "1.5;30;120;25;900" the speed is 1.5 and 30 of 120 are
    // done.
    return {parseNumber(fields[0]).value_or(std::nan("")), parseInt(fields[1]), parseInt(fields[2]), fields[3],
            parseInt(fields[4])};
}

Notice::Result parseResult(const std::string& level) {
    const auto fields = fieldsOf(level, 2);
    return {fields[0], fields[1]};
}

} // namespace

void GoogleConnecter::init(const std::string& key, int expansionFiles, int mainCode, int mainSize, int patchCode,
                           int patchSize) const {
    call("init", {key, expansionFiles, mainCode, mainSize, patchCode, patchSize});
}

void GoogleConnecter::onNotice(const std::string& code, const std::string& level) {
    const auto isOneOf = [&code](auto... codes) { return ((code == codes) || ...); };
    if (isOneOf(Notice::SERVICE_DOWNLOAD_PROGRESS, Notice::VALIDATION_PROGRESS))
        dispatch(Notice(code, parseProgress(level)));
    else if (isOneOf(Notice::VALIDATION_COMPLETED))
        dispatch(Notice(code, parseResult(level)));
    else if (isOneOf(Notice::SERVICE_DOWNLOAD_FAILED, Notice::SERVICE_DOWNLOAD_STATE_CHANGED,
                     Notice::VALIDATION_FAILED))
        dispatch(Notice(code, level));
    else if (isOneOf(Notice::SERVICE_CONNECTED, Notice::SERVICE_DOWNLOAD_REQUIRED,
                     Notice::SERVICE_DOWNLOAD_NOT_REQUIRED, Notice::SERVICE_DOWNLOAD_STARTED,
                     Notice::SERVICE_DOWNLOAD_COMPLETED))
        dispatch(Notice(code));
}

} // namespace game
