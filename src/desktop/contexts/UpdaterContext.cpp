#include "desktop/contexts/UpdaterContext.h"

#include "game/core/Main.h"
#include "game/core/Shortcuts.h"
#include "game/core/data/DataManager.h"
#include "game/core/graphics/ZipManager.h"

namespace desktop {

using namespace rt;

std::string UpdaterContext::Archive::path() const {
    return app().files().privateDir() + "expansion/" + name;
}

std::string_view UpdaterContext::Archive::flaw() const {
    // The paths are reported in one text, separated by this character.
    if (contains(path(), ";"))
        return "device_archive_path";
    if (!app().files().exists(path()))
        return "device_file_missing";
    if (app().files().size(path()) != size)
        return "device_archive_size";
    return game::ZipManager::list(path()).sound ? "" : "device_archive_format";
}

ExtensionValue UpdaterContext::call(const std::string& name, const Arguments& arguments) {
    if (name == "init") {
        init(arguments);
    } else if (name == "startService") {
        const bool present =
            std::ranges::all_of(_archives, [](const auto& each) { return app().files().exists(each.path()); });
        post(present ? "SERVICE_DOWNLOAD_NOT_REQUIRED" : "SERVICE_DOWNLOAD_REQUIRED");
    } else if (name == "startUpdate") {
        post("SERVICE_DOWNLOAD_STATE_CHANGED", game::textOf("device_no_download"));
        post("SERVICE_DOWNLOAD_FAILED", "no download service");
    } else if (name == "validateDownload") {
        _archives.empty() ? validateLibraries() : validateArchives();
    }
    return {};
}

void UpdaterContext::init(const Arguments& arguments) {
    const auto number = [&](std::size_t index) { return argument<std::int64_t>(arguments, index); };
    _archives = {{fmt::format("main.{}.zip", number(2)), number(3)},
                 {fmt::format("patch.{}.zip", number(4)), number(5)}};
    _archives.resize(std::clamp<std::int64_t>(number(1), 0, 2));
}

void UpdaterContext::validateLibraries() {
    for (const char* library : game::Main::GAME_LIBRARIES) {
        const std::string file = std::string(library).append(LibraryLoader::EXTENSION);
        if (!app().files().exists(game::DataManager::libDir() + file)) {
            post("VALIDATION_FAILED", game::textOf("device_file_missing", {file}));
            return;
        }
    }
    post("VALIDATION_COMPLETED");
}

void UpdaterContext::validateArchives() {
    std::vector<std::string> paths;
    for (const Archive& archive : _archives) {
        if (const std::string_view flaw = archive.flaw(); !flaw.empty()) {
            post("VALIDATION_FAILED", game::textOf(flaw, {archive.name}));
            return;
        }
        paths.push_back(archive.path());
    }
    post("VALIDATION_COMPLETED", join(paths, ";"));
}

} // namespace desktop
