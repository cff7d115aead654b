#pragma once

#include "desktop/contexts/Arguments.h"

namespace desktop {

/// Checks the game's libraries, or its expansion archives when the settings ask for any. It cannot download: archives
/// have to be put into "expansion/" in private storage, as "main.CODE.zip" and "patch.CODE.zip".
class UpdaterContext : public rt::ExtensionContext {
public:
    rt::ExtensionValue call(const std::string& name, const Arguments& arguments) override;

private:
    struct Archive {
        std::string name;
        std::int64_t size = 0;

        std::string path() const;
        /// The text id of what is wrong with it; "" for nothing.
        std::string_view flaw() const;
    };

    void init(const Arguments& arguments);
    void validateLibraries();
    void validateArchives();

    std::vector<Archive> _archives;
};

} // namespace desktop
