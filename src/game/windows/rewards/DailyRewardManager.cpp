/*
 * Decides whether a daily reward is due, records it and opens its window. init() loads the record
 * and must run before checkDaily(), which would otherwise have no path to save to. The days fill
 * from the front, so the first empty slot tells how far the series has come. Times are handled as
 * digit stamps that compare as plain numbers, and are taken apart when minutes are added.
 */
#include "game/windows/rewards/DailyRewardManager.h"

#include "game/bridges/Quorvex.h"
#include "game/core/Constants.h"
#include "game/core/Shortcuts.h"
#include "game/core/data/DataManager.h"
#include "game/windows/rewards/DailyRewardWindow.h"
#include "runtime/data/Json.h"

namespace game {

namespace {

using Stamp = DailyRewardManager::Stamp;

/// Minutes from one day's grant to the next; the last one closes the seventh day.
constexpr std::array<int, Constants::DAILY_REWARDS_COUNT + 1> INTERVALS{1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440};
constexpr std::array RETURN_ACTIONS{Quorvex::TAPJOY_ACTION_RETURN_DAY_2, Quorvex::TAPJOY_ACTION_RETURN_DAY_3,
                                    Quorvex::TAPJOY_ACTION_RETURN_DAY_4};

Stamp stampOf(double secondsSince1970) {
    const LocalTime time = toLocalTime(secondsSince1970);
    // 5 March 2024 at 09:07 becomes 202403050907. That is too large for 32 bits, so the year is
    // widened before the first multiplication.
    return (((Stamp{time.year} * 100 + time.month) * 100 + time.day) * 100 + time.hour) * 100 + time.minute;
}

std::optional<Stamp> parseStamp(const Json& value) {
    std::string digits;
    if (value.is_string())
        digits = value.get<std::string>();
    else if (value.is_number())
        digits = toText(value.get<double>());
    // Exactly twelve digits are accepted, so a sign, a fraction or a shorter number is refused.
    if (digits.size() != 12 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return parseInt64(digits);
}

} // namespace

void DailyRewardManager::init() {
    DailyRewardManager& record = instance();
    record._path = DataManager::saveDir() + "daily.json";
    const auto days = read(record._path);
    record._days = days.value_or(Days());
    record._readFromFile = days.has_value();
    // With no usable record an empty one is written at once, and _readFromFile stays false.
    if (!days)
        record.save();
}

std::optional<DailyRewardManager::Days> DailyRewardManager::read(const std::string& path) {
    const auto file = parseJson(app().files().read(path).value_or(""));
    if (!file || !file->is_object() || !file->contains("days"))
        return std::nullopt;

    Days days;
    const Json& list = file->at("days");
    if (!list.is_array() || list.size() != days.size())
        return std::nullopt;
    for (std::size_t day = 0; day < days.size(); ++day) {
        // Null stands for a day not yet granted. Any other value that isn't a stamp rejects the
        // whole record, and the series then starts afresh.
        if (const auto stamp = parseStamp(list[day]))
            days[day] = Entry{*stamp, list[day].is_string()};
        else if (!list[day].is_null())
            return std::nullopt;
    }
    return days;
}

void DailyRewardManager::save() const {
    Json list = Json::array();
    for (const auto& entry : _days) {
        if (!entry)
            list.push_back(nullptr);
        else if (entry->isText)
            list.push_back(fmt::format("{:012}", entry->stamp));
        else
            list.push_back(entry->stamp);
    }
    if (!app().files().write(_path, writeJson(Json{{"days", list}})))
        log::debug(4, "The daily reward was not recorded: {}", app().files().lastError());
}

void DailyRewardManager::checkDaily() {
    DailyRewardManager& record = instance();
    const Stamp now = currentDate();
    const auto day = record.dueDay(now);
    if (!day || isTutorialRunning())
        return;

    // Day 0 with its slot filled means the series is complete or has lapsed. The old entries must
    // go first, or dueDay would count them as days of the new series.
    if (*day == 0 && record._days.front())
        record.startSeries();
    // Entries are written as text in a series begun in this run, and as numbers in one continued
    // from the file.
    record._days[*day] = Entry{now, !record._readFromFile};
    getDaily(*day);
    record.save();
}

std::optional<int> DailyRewardManager::dueDay(Stamp now) const {
    // This is the index of the first empty slot, which is also the number of days granted; a full
    // series gives 7.
    const int granted = static_cast<int>(std::ranges::find_if(_days, std::logical_not()) - _days.begin());
    if (granted == 0)
        return 0;

    const int current = granted - 1;
    const Stamp last = _days[current]->stamp;
    if (now < getUpdatedDate(last, INTERVALS[current]))
        return std::nullopt;
    // After a grant on Monday at 10:00 the next day is due from Tuesday 10:00 and lost from
    // Wednesday 10:00. The sum reads one interval past the current day, which is why the table has
    // an entry more than there are days.
    const bool missedADay = now >= getUpdatedDate(last, INTERVALS[current] + INTERVALS[current + 1]);
    return missedADay ? 0 : granted % Constants::DAILY_REWARDS_COUNT;
}

void DailyRewardManager::startSeries() {
    _days = {};
    _readFromFile = false;
}

// Records nothing, so a direct call leaves the series where it stood. Return actions exist for
// indexes 1 to 3, the second to fourth day; other days report none.
void DailyRewardManager::getDaily(int rewardIndex) {
    queuePopupInFront(make<DailyRewardWindow>(stage().stageWidth(), stage().stageHeight(), rewardIndex));
    if (rewardIndex >= 1 && rewardIndex <= std::ssize(RETURN_ACTIONS))
        Quorvex::actionComplete(RETURN_ACTIONS[rewardIndex - 1]);
}

Stamp DailyRewardManager::currentDate() {
    return stampOf(app().wallClock());
}

Stamp DailyRewardManager::getUpdatedDate(Stamp stamp, int minutes) {
    const auto twoDigits = [stamp](Stamp unit) { return static_cast<int>(stamp / unit % 100); };
    // Counts minutes from midnight of the stamp's day. For 31 January 23:30 plus 1440 the sum is
    // 2850, giving day 32, hour 23 and minute 30; the conversion to seconds has to carry day 32
    // into 1 February.
    const int sum = twoDigits(100) * 60 + twoDigits(1) + minutes;
    return stampOf(toSecondsSince1970({.year = static_cast<int>(stamp / 100'000'000),
                                       .month = twoDigits(1'000'000),
                                       .day = twoDigits(10'000) + sum / 1440,
                                       .hour = sum / 60 % 24,
                                       .minute = sum % 60}));
}

} // namespace game
