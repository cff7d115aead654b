#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The three folders of an application.
struct Folders {
    /// Read-only: what the build has baked.
    std::string application;
    std::string privateStorage;
    std::string sharedStorage;
};

/// Synchronous file access that never throws. Whatever fails gives false or nothing and leaves the reason, with the
/// file's name, in `lastError()`.
class FileSystem {
public:
    /// The steps that change the disk.
    enum class Operation { MakeFolder, Write, Rename, Remove };
    /// Asked before each such step; false makes it fail, and a failed write leaves half its bytes, as a full disk does.
    using Interceptor = std::function<bool(Operation, const std::string& path)>;

    explicit FileSystem(Folders folders, Interceptor interceptor = {});

    /// Each ends in "/".
    const std::string& applicationDir() const { return _folders.application; }
    const std::string& privateDir() const { return _folders.privateStorage; }
    const std::string& sharedDir() const { return _folders.sharedStorage; }

    bool exists(const std::string& path) const;
    bool isFolder(const std::string& path) const;
    std::optional<std::int64_t> size(const std::string& path);
    /// The names in a folder, sorted.
    std::vector<std::string> list(const std::string& folder) const;

    std::optional<std::string> read(const std::string& path);
    /// Nothing unless the whole range lies inside the file.
    std::optional<std::string> read(const std::string& path, std::int64_t offset, std::int64_t length);

    /// Replaces the file atomically, making its folders: afterwards it is wholly old or wholly new, and on the disk.
    bool write(const std::string& path, std::string_view bytes);
    /// Writes straight to the file and flushes it, for callers that rename a whole set into place themselves.
    bool writeInPlace(const std::string& path, std::string_view bytes);

    /// Replaces `to` atomically, if it exists.
    bool rename(const std::string& from, const std::string& to);
    bool makeFolders(const std::string& folder);
    /// Both succeed when there is nothing to remove.
    bool remove(const std::string& path);
    bool removeFolder(const std::string& folder);

    const std::string& lastError() const { return _lastError; }
    void setInterceptor(Interceptor interceptor) { _interceptor = std::move(interceptor); }

private:
    bool permits(Operation operation, const std::string& path);
    bool fail(std::string_view what, const std::string& path, int errorNumber);

    Folders _folders;
    Interceptor _interceptor;
    std::string _lastError;
};

} // namespace rt
