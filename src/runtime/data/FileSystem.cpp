/*
 * Wraps POSIX and standard library file calls so that failures come back as return values, with
 * the reason kept in one shared string. A whole-file write goes to a temporary neighbour, is
 * flushed, and is then renamed over the target. Steps that change the disk first ask the
 * interceptor, which can make them fail as if the system had refused. Each new failure overwrites
 * the previous reason, so it should be fetched before another call.
 */
#include "runtime/data/FileSystem.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rt {

namespace {

namespace fs = std::filesystem;

/// Nothing of ours comes near this, so a larger file is damaged and not worth the memory.
constexpr std::int64_t LARGEST_READ = std::int64_t{1} << 30;

// Owns one descriptor and closes it on leaving scope. Copying is barred because two owners would
// close the same number twice.
class OpenFile {
public:
    // The mode matters only when the file is created, and the process's umask narrows it.
    // O_CLOEXEC keeps the descriptor out of programs started later.
    OpenFile(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }

    explicit operator bool() const { return _descriptor >= 0; }

    bool read(std::string& bytes, std::int64_t offset) const {
        return transfer(bytes.size(), [&](std::size_t done) {
            return ::pread(_descriptor, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        });
    }

    bool write(std::string_view bytes) const {
        return transfer(bytes.size(), [&](std::size_t done) {
            return ::write(_descriptor, bytes.data() + done, bytes.size() - done);
        });
    }

    bool flush() const { return ::fsync(_descriptor) == 0; }

private:
    // Repeats a step until all bytes have moved, since the system may move fewer than asked. An
    // interrupted call is retried; on any other failure `errno` still holds the reason for the
    // caller.
    template <class Step>
    static bool transfer(std::size_t size, Step step) {
        for (std::size_t done = 0; done < size;) {
            errno = EIO; // What an early end of the file is reported as.
            const ssize_t moved = step(done);
            if (moved > 0)
                done += static_cast<std::size_t>(moved);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    int _descriptor;
};

std::string withSlash(std::string folder) {
    // An empty folder stays empty, as a lone slash would mean the root.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string folderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    // A bare name such as "save.json" has no parent, so the current folder stands in.
    return folder.empty() ? "." : folder;
}

} // namespace

FileSystem::FileSystem(Folders folders, Interceptor interceptor)
    : _folders{withSlash(folders.application), withSlash(folders.privateStorage), withSlash(folders.sharedStorage)},
      _interceptor(std::move(interceptor)) {}

bool FileSystem::exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileSystem::isFolder(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::int64_t> FileSystem::size(const std::string& path) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (!error)
        return static_cast<std::int64_t>(bytes);
    fail("read", path, error.value());
    return std::nullopt;
}

std::vector<std::string> FileSystem::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // The error-code forms keep this from throwing: a folder that cannot be opened gives an empty
    // list, and an error midway ends it early.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> FileSystem::read(const std::string& path) {
    const std::optional<std::int64_t> length = size(path);
    return length ? read(path, 0, *length) : std::nullopt;
}

std::optional<std::string> FileSystem::read(const std::string& path, std::int64_t offset, std::int64_t length) {
    const std::optional<std::int64_t> whole = size(path);
    if (!whole)
        return std::nullopt;
    // Subtracting instead of adding avoids overflow with a huge offset. In a file of 10 bytes, a
    // length of 4 allows offsets up to 6, and a length of 12 allows none.
    if (offset < 0 || length < 0 || length > LARGEST_READ || offset > *whole - length) {
        fail("read", path, ERANGE);
        return std::nullopt;
    }

    std::string bytes(static_cast<std::size_t>(length), '\0');
    // The file stays open until the end of this statement, so closing it cannot change `errno`
    // before it is reported.
    if (const OpenFile file(path, O_RDONLY); !file || !file.read(bytes, offset)) {
        fail("read", path, errno);
        return std::nullopt;
    }
    return bytes;
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    // The temporary sits in the target's own folder because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    if (writeInPlace(temporary, bytes) && rename(temporary, path))
        return true;
    // The clean-up can fail too and would replace the reason, so the original one is put back.
    const std::string reason = _lastError;
    remove(temporary);
    _lastError = reason;
    return false;
}

bool FileSystem::writeInPlace(const std::string& path, std::string_view bytes) {
    if (!makeFolders(folderOf(path)))
        return false;
    const bool permitted = permits(Operation::Write, path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // A refused write still truncates the file and stores half the bytes, 5 of 10, before
    // reporting a full disk below. The conditions stop at the first failure, so `errno` belongs to
    // that step.
    if (!file || !file.write(permitted ? bytes : bytes.substr(0, bytes.size() / 2)) || !file.flush())
        return fail("write", path, errno);
    return permitted || fail("write", path, ENOSPC);
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    if (!permits(Operation::Rename, to))
        return fail("replace", to, ENOSPC);
    if (::rename(from.c_str(), to.c_str()) != 0)
        return fail("replace", to, errno);
    // The new name outlasts a power cut only once its folder is on the disk. Not every file system can say so.
    if (const OpenFile folder(folderOf(to), O_RDONLY | O_DIRECTORY); folder)
        folder.flush();
    return true;
}

bool FileSystem::makeFolders(const std::string& folder) {
    // A folder that is already there succeeds without asking the interceptor, as nothing changes.
    if (isFolder(folder))
        return true;
    if (!permits(Operation::MakeFolder, folder))
        return fail("create", folder, ENOSPC);
    std::error_code error;
    fs::create_directories(folder, error);
    // Judged by the error, because the call's own result is also false when it had nothing to
    // create.
    return !error || fail("create", folder, error.value());
}

bool FileSystem::remove(const std::string& path) {
    // Checked before the interceptor, so removing what is absent succeeds even when removals are
    // refused.
    if (!exists(path))
        return true;
    if (!permits(Operation::Remove, path))
        return fail("remove", path, EIO);
    return ::unlink(path.c_str()) == 0 || fail("remove", path, errno);
}

bool FileSystem::removeFolder(const std::string& folder) {
    if (!exists(folder))
        return true;
    if (!permits(Operation::Remove, folder))
        return fail("remove", folder, EIO);
    std::error_code error;
    fs::remove_all(folder, error);
    return !error || fail("remove", folder, error.value());
}

bool FileSystem::permits(Operation operation, const std::string& path) {
    // With no interceptor set, every step is allowed.
    return !_interceptor || _interceptor(operation, path);
}

// Returns false in every case, so callers can record a reason and return in one expression.
bool FileSystem::fail(std::string_view what, const std::string& path, int errorNumber) {
    _lastError = fmt::format("cannot {} {}: {}", what, path, std::strerror(errorNumber));
    return false;
}

} // namespace rt
