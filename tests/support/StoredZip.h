#pragma once

#include "game/Prelude.h"

namespace game {

/// One entry of a ZIP archive, as far as the index of the expansion archives reads it: its local header and its data.
inline std::string zipEntry(const std::string& name, const std::string& data, char method = 0) {
    const auto number = [](std::size_t value, int size) {
        std::string bytes;
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> 8 * byte);
        return bytes;
    };
    return "PK\3\4" + number(0, 4) + method + std::string(9, '\0') + number(data.size(), 4) + number(data.size(), 4) +
           number(name.size(), 2) + number(0, 2) + name + data;
}

} // namespace game
