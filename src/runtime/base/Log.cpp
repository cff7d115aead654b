/*
 * Passes each line to the current application, debug lines with their level in front, and drops it
 * when there is none, as between two runs.
 */
#include "runtime/base/Log.h"

#include "runtime/Application.h"

namespace rt::log {

void writeDebug(int level, const std::string& line) {
    if (Application* application = Application::current())
        application->record(fmt::format("{}:{}", level, line), false);
}

void writeFault(const std::string& line) {
    if (Application* application = Application::current())
        application->record(line, true);
}

} // namespace rt::log
