#include "runtime/sound/Audio.h"

#include "runtime/Application.h"

namespace rt {

namespace {

double littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return static_cast<double>(value);
}

/// The mixer knows a length only while a device is open. The file tells it too: its first packet holds the sample rate,
/// and its last page the number of samples.
std::optional<double> oggDuration(std::string_view bytes) {
    constexpr std::size_t RATE_AT = 12;
    constexpr std::size_t SAMPLES_AT = 6;
    const std::size_t header = bytes.find("\x01vorbis");
    const std::size_t lastPage = bytes.rfind("OggS");
    if (header == bytes.npos || lastPage == bytes.npos || bytes.size() < std::max(header, lastPage) + 16)
        return std::nullopt;
    const double rate = littleEndian(bytes.substr(header + RATE_AT, 4));
    const double samples = littleEndian(bytes.substr(lastPage + SAMPLES_AT, 8));
    return rate > 0 && samples > 0 ? std::optional(samples / rate) : std::nullopt;
}

} // namespace

std::optional<double> Audio::duration(const std::string& path) {
    const auto [entry, isNew] = _durations.try_emplace(path);
    if (isNew)
        entry->second = oggDuration(app().files().read(path).value_or(""));
    return entry->second;
}

} // namespace rt
