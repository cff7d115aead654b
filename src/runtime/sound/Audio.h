#pragma once

#include "runtime/sound/AudioDevice.h"

#include <map>
#include <optional>

namespace rt {

/// The application's sounds and the device that plays them, if there is one.
class Audio {
public:
    explicit Audio(std::shared_ptr<AudioDevice> device) : _device(std::move(device)) {}

    AudioDevice* device() const { return _device.get(); }

    /// In seconds; nothing for a file that is missing or no Ogg Vorbis.
    std::optional<double> duration(const std::string& path);

private:
    std::shared_ptr<AudioDevice> _device;
    std::map<std::string, std::optional<double>> _durations;
};

} // namespace rt
