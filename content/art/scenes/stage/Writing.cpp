/*
 * Joins faults into one exception, thrown only if there are any, and writes texts as XML in the
 * order of their ids.
 */
#include "scenes/stage/Writing.h"

namespace art::scenes {
namespace {

std::string escaped(const std::string& text) {
    std::string out;
    // Each source character is looked at once, so the ampersands written here are not escaped
    // again.
    for (const char c : text)
        out += c == '&' ? "&amp;" : c == '"' ? "&quot;" : c == '<' ? "&lt;" : std::string(1, c);
    return out;
}

} // namespace

void refuse(const Faults& faults) {
    std::string all;
    for (const std::string& fault : faults)
        all += "\n  " + fault;
    if (!faults.empty())
        throw std::runtime_error(all);
}

std::string textsFile(const std::map<std::string, std::string>& texts) {
    std::string xml = "<data>\n";
    for (const auto& [id, text] : texts)
        xml += "  <asset id=\"" + id + "\" text=\"" + escaped(text) + "\"/>\n";
    return xml + "</data>\n";
}

} // namespace art::scenes
