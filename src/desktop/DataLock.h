#pragma once

#include <string>

namespace desktop {

/// Keeps a second copy of the game out of a data folder, so that two cannot overwrite each other's saves. The system
/// lifts the lock when the process ends, however it ends.
class DataLock {
public:
    /// Throws `std::runtime_error` when the folder is taken or cannot be written.
    explicit DataLock(const std::string& dataDir);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
    int _descriptor;
};

} // namespace desktop
