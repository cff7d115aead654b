#include "runtime/data/Json.h"

namespace rt {

std::optional<Json> parseJson(std::string_view text) {
    // Copying and writing a value recurse, so depth has to be refused here.
    constexpr int DEEPEST_NESTING = 200;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > DEEPEST_NESTING;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return value;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace rt
