#pragma once

#include <fmt/core.h>

#include <string>

/// Debug lines and faults. Both are kept by the application; only faults are printed unless it runs verbosely.
namespace rt::log {

void writeDebug(int level, const std::string& line);
void writeFault(const std::string& line);

/// A line for developers, written as "3:text" for level 3.
template <class... Args>
void debug(int level, fmt::format_string<Args...> format, Args&&... args) {
    writeDebug(level, fmt::format(format, std::forward<Args>(args)...));
}

/// Something that a correct build never does, such as asking for a picture that does not exist. The game goes on, but
/// any fault fails a test or a driver run.
template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
    writeFault(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace rt::log
