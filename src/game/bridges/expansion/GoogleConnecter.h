#pragma once

#include "game/bridges/Bridge.h"

namespace game {

/// A notice of the expansion service, with whatever its level text carried.
struct GoogleConnecterEvent : Event {
    static constexpr char SERVICE_CONNECTED[] = "SERVICE_CONNECTED";
    static constexpr char SERVICE_DOWNLOAD_REQUIRED[] = "SERVICE_DOWNLOAD_REQUIRED";
    static constexpr char SERVICE_DOWNLOAD_NOT_REQUIRED[] = "SERVICE_DOWNLOAD_NOT_REQUIRED";
    static constexpr char SERVICE_DOWNLOAD_STARTED[] = "SERVICE_DOWNLOAD_STARTED";
    static constexpr char SERVICE_DOWNLOAD_PROGRESS[] = "SERVICE_DOWNLOAD_PROGRESS";
    static constexpr char SERVICE_DOWNLOAD_COMPLETED[] = "SERVICE_DOWNLOAD_COMPLETED";
    static constexpr char SERVICE_DOWNLOAD_FAILED[] = "SERVICE_DOWNLOAD_FAILED";
    static constexpr char SERVICE_DOWNLOAD_STATE_CHANGED[] = "SERVICE_DOWNLOAD_STATE_CHANGED";
    static constexpr char VALIDATION_PROGRESS[] = "VALIDATION_PROGRESS";
    static constexpr char VALIDATION_COMPLETED[] = "VALIDATION_COMPLETED";
    static constexpr char VALIDATION_FAILED[] = "VALIDATION_FAILED";

    struct Progress {
        /// Not a number when the service does not give one.
        double currentSpeed = 0;
        /// Bytes.
        int overallProgress = 0;
        int overallTotal = 0;
        std::string progressPercent;
        /// Milliseconds; negative when the service cannot tell.
        int remainingTime = 0;
    };

    /// The paths of the validated archives; "" for one that is not given.
    struct Result {
        std::string main;
        std::string patch;
    };

    using Data = std::variant<std::monostate, Progress, Result, std::string>;

    explicit GoogleConnecterEvent(std::string_view type, Data data = {}) : Event(type), data(std::move(data)) {}

    Data data;
};

/// The service that finds, downloads and validates the expansion archives. It raises its notices on itself.
class GoogleConnecter : public Bridge {
public:
    static constexpr char CONTEXT_ID[] = "com.lumoragames.googleUpdater";

    GoogleConnecter() : Bridge(CONTEXT_ID) {}

    void init(const std::string& key, int expansionFiles = 0, int mainCode = 0, int mainSize = 0, int patchCode = 0,
              int patchSize = 0) const;
    void startService() const { call("startService"); }
    void startUpdate() const { call("startUpdate"); }
    void validateDownloadedFiles() const { call("validateDownload"); }

private:
    void onNotice(const std::string& code, const std::string& level) override;
};

} // namespace game
