#pragma once

#include "game/Prelude.h"

namespace game {

/// The seven-day series of rewards for coming back. It keeps the open profile's "daily.json", in which each granted day
/// has the local time of its grant, and decides when the next day is due.
class DailyRewardManager {
public:
    /// A local time to the minute, as the digits YYYYMMDDhhmm, so that later is greater.
    using Stamp = std::int64_t;

    /// Reads the record of the profile whose folder was just set, or starts one.
    static void init();
    /// Grants the next day 24 to 48 hours after the last, and starts again after that. Not during a tutorial.
    static void checkDaily();
    /// Grants the day of that index, from 0, and shows its window.
    static void getDaily(int rewardIndex);

    static Stamp currentDate();
    /// In calendar arithmetic: 1440 minutes on is the same time tomorrow, even when the clocks change.
    static Stamp getUpdatedDate(Stamp stamp, int minutes);

private:
    /// The file holds stamps both as texts and as numbers, and each keeps its form.
    struct Entry {
        Stamp stamp = 0;
        bool isText = false;
    };
    using Days = std::array<std::optional<Entry>, 7>;

    static DailyRewardManager& instance() { return service<DailyRewardManager>(); }
    static std::optional<Days> read(const std::string& path);

    void startSeries();
    std::optional<int> dueDay(Stamp now) const;
    void save() const;

    std::string _path;
    Days _days;
    bool _readFromFile = false;
};

} // namespace game
