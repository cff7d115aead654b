/*
 * Holds an exclusive lock on a file in the data folder for as long as the object lives.
 */
#include "desktop/DataLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

DataLock::DataLock(const std::string& dataDir) {
    std::error_code error;
    // A failure is kept for the message below, where it explains more than the failed open.
    std::filesystem::create_directories(dataDir, error);
    _descriptor = ::open((dataDir + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (_descriptor < 0)
        throw std::runtime_error(
            fmt::format("cannot write to {}: {}", dataDir, std::strerror(error ? error.value() : errno)));

    // A file system without locks fails differently, and is no reason not to play.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_descriptor);
        // The destructor does not run when a constructor throws, hence the closing by hand above.
        throw std::runtime_error(fmt::format("the game is already running on {}", dataDir));
    }
}

DataLock::~DataLock() {
    ::close(_descriptor);
}

} // namespace desktop
