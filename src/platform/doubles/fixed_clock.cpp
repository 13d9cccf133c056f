// Fixed clock with a machine-independent text form.
#include "platform/doubles/fixed_clock.h"

#include <cstdio>

#include "platform/icu_clock.h"

namespace platform {
namespace {

using namespace std::chrono;

// Formats and parses times in one of two ways, chosen at each call by whether culture_ is set:
// through that IcuClock, or in the fixed UTC form built here. Fixed parsing checks the shape, then
// the ranges, then builds the instant with At. For four-digit years, text from the fixed form
// reads back as the same time cut to whole seconds.
struct Fields {
    int month, day, year, hour, minute, second;
};

// Exactly "MM/DD/YYYY HH:MM:SS": two-digit fields, four-digit year, nothing before or after.
std::optional<Fields> ReadFixedForm(std::string_view text) {
    constexpr std::string_view kShape = "00/00/0000 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape accepts any digit; every other character must match exactly.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        // Needs no checks, as the loop above has proved these are digits: "2024" builds up as 2,
        // 20, 202, 2024.
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    return Fields{number(0, 2),  number(3, 2),  number(6, 4),
                  number(11, 2), number(14, 2), number(17, 2)};
}

}  // namespace

FixedClock::FixedClock(TimePoint now) : now_(now) {}

FixedClock::~FixedClock() = default;

// Checks no ranges: hour 25 on January 1 gives 01:00 on January 2. ParseGeneral therefore
// validates its fields before calling this.
TimePoint FixedClock::At(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date = std::chrono::year(year) /
                          std::chrono::month(static_cast<unsigned>(month)) /
                          std::chrono::day(static_cast<unsigned>(day));
    return TimePoint(date) + hours(hour) + minutes(minute) + seconds(second);
}

void FixedClock::UseCulture(std::string_view localeName, std::string_view timeZoneId) {
    culture_ = std::make_unique<IcuClock>(std::nullopt, localeName, timeZoneId);
}

void FixedClock::UseFixedForm() {
    culture_.reset();
}

std::string FixedClock::FormatGeneral(TimePoint t) const {
    if (culture_) return culture_->FormatGeneral(t);
    // floor rounds towards the past, so the time of day stays positive before 1970: one second
    // before the epoch prints as 12/31/1969 23:59:59.
    const auto day = floor<days>(t);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(t - day));
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02lld:%02lld:%02lld",
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

std::optional<TimePoint> FixedClock::ParseGeneral(std::string_view text) const {
    if (culture_) return culture_->ParseGeneral(text);
    const std::optional<Fields> f = ReadFixedForm(text);
    if (!f || f->hour > 23 || f->minute > 59 || f->second > 59) return std::nullopt;
    const year_month_day date{std::chrono::year(f->year),
                              std::chrono::month(static_cast<unsigned>(f->month)),
                              std::chrono::day(static_cast<unsigned>(f->day))};
    // Refuses dates that have the right shape but don't exist; At would turn 02/30/2024 into March
    // 1.
    if (!date.ok()) return std::nullopt;
    return At(f->year, f->month, f->day, f->hour, f->minute, f->second);
}

}  // namespace platform
