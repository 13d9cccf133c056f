// ICU-backed culture text and the local ISO form used on the command line.
#include "platform/icu_clock.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <ctime>

namespace platform {
namespace {

using std::chrono::milliseconds;

// Only SimpleDateFormat can report a pattern, so a null pointer or any other kind of formatter
// gives an empty string, which callers read as "no pattern".
icu::UnicodeString PatternOf(icu::DateFormat* format) {
    icu::UnicodeString pattern;
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format)) simple->toPattern(pattern);
    return pattern;
}

// The culture's short date pattern, a space, its long time pattern.
icu::UnicodeString GeneralPattern(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> date(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> time(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kLong, locale));
    const icu::UnicodeString datePattern = PatternOf(date.get());
    const icu::UnicodeString timePattern = PatternOf(time.get());
    // One missing half discards the other too; the empty result makes Rebuild use its fallback
    // pattern.
    if (datePattern.isEmpty() || timePattern.isEmpty()) return {};
    return datePattern + icu::UnicodeString(" ") + timePattern;
}

// Parses exactly `digits` decimal digits at text[*at], advancing *at.
std::optional<int> Digits(std::string_view text, std::size_t* at, int digits) {
    // Checking the whole field's length up front lets the loop index without further bounds
    // checks.
    if (*at + static_cast<std::size_t>(digits) > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        // The position moves even past a character that is then refused, so *at means nothing
        // after a failure.
        const char c = text[(*at)++];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Unlike Digits, this moves the position only on a match.
bool Expect(std::string_view text, std::size_t* at, char c) {
    if (*at >= text.size() || text[*at] != c) return false;
    ++*at;
    return true;
}

// Checks the calendar, leap years included: 2024-02-29 passes, 2023-02-29 does not. Year 0 is
// refused although chrono accepts it.
bool ValidDate(int year, int month, int day) {
    using namespace std::chrono;
    return year >= 1 &&
           year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))
               .ok();
}

// Whether an instant this many seconds from 1970 fits a TimePoint (about 292 years either side, in
// nanoseconds): one beyond would overflow and come out as some other date.
bool Representable(double seconds) {
    const double limit = std::chrono::duration<double>(TimePoint::duration::max()).count();
    return std::abs(seconds) < limit;
}

}  // namespace

// Defined here so the header needs no ICU types. A null format means Rebuild failed: formatting
// then gives empty text and parsing gives nothing.
struct IcuClock::Culture {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

IcuClock::IcuClock(std::optional<TimePoint> fixedStart) : IcuClock(fixedStart, {}, {}) {}

IcuClock::IcuClock(std::optional<TimePoint> fixedStart, std::string_view localeName,
                   std::string_view timeZoneId)
    : fixedStart_(fixedStart),
      startedAt_(std::chrono::steady_clock::now()),
      localeName_(localeName),
      timeZoneId_(timeZoneId),
      culture_(std::make_unique<Culture>()) {
    // No lock is needed here, since no other thread can know the object yet.
    Rebuild();
}

// Must stay in this file: destroying the unique_ptr needs the complete Culture type.
IcuClock::~IcuClock() = default;

// Without a fixed start the running time is ignored. With one, elapsed seconds are added to it: a
// start of 12:00:00 and 90 stepped seconds give 12:01:30.
TimePoint IcuClock::Now() const {
    if (!fixedStart_) return std::chrono::system_clock::now();
    if (runningTime_) {
        const std::chrono::duration<double> stepped(runningTime_->Seconds());
        return *fixedStart_ + std::chrono::duration_cast<TimePoint::duration>(stepped);
    }
    // The steady clock keeps a change of the system time from shifting the result.
    const auto elapsed = std::chrono::steady_clock::now() - startedAt_;
    return *fixedStart_ + std::chrono::duration_cast<TimePoint::duration>(elapsed);
}

void IcuClock::SetLocale(std::string_view localeName) {
    std::lock_guard lock(mutex_);
    localeName_ = localeName;
    Rebuild();
}

void IcuClock::SetTimeZone(std::string_view timeZoneId) {
    std::lock_guard lock(mutex_);
    timeZoneId_ = timeZoneId;
    Rebuild();
}

// Builds the formatter from both stored names, so changing one keeps the other. Outside the
// constructor the caller must hold mutex_, which is not recursive.
void IcuClock::Rebuild() {
    const icu::Locale locale =
        localeName_.empty() ? icu::Locale::getDefault() : icu::Locale(localeName_.c_str());
    icu::UnicodeString pattern = GeneralPattern(locale);
    // Without ICU data for the culture, a plain pattern keeps the text readable.
    if (pattern.isEmpty()) pattern = icu::UnicodeString("yyyy-MM-dd HH:mm:ss z");
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status)) {
        // Dropping the old formatter keeps text from coming out in the previous culture.
        culture_->format.reset();
        return;
    }
    if (!timeZoneId_.empty()) {
        // The formatter takes ownership of the zone. An id ICU does not know gives a GMT zone, not
        // an error.
        format->adoptTimeZone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneId_)));
    }
    // Strict parsing refuses a date such as 30 February instead of rolling it into March.
    format->setLenient(false);
    culture_->format = std::move(format);
}

std::string IcuClock::Pattern() const {
    std::lock_guard lock(mutex_);
    std::string text;
    if (culture_->format) PatternOf(culture_->format.get()).toUTF8String(text);
    return text;
}

std::string IcuClock::FormatGeneral(TimePoint t) const {
    std::lock_guard lock(mutex_);
    if (!culture_->format) return {};
    // UDate counts milliseconds from 1970. Floor rounds towards the past on both sides of it: -1.5
    // ms becomes -2, where a cast would give -1.
    const auto ms = std::chrono::floor<milliseconds>(t).time_since_epoch().count();
    icu::UnicodeString out;
    culture_->format->format(static_cast<UDate>(ms), out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

std::optional<TimePoint> IcuClock::ParseGeneral(std::string_view text) const {
    std::lock_guard lock(mutex_);
    if (!culture_->format || text.empty()) return std::nullopt;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    // A failed parse returns 0, which is also a valid instant, so the position has to tell them
    // apart. The range check comes before the casts, which could otherwise overflow.
    const UDate parsed = culture_->format->parse(input, position);
    // The whole text must be one date: a prefix that happens to parse is not enough.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length() ||
        !std::isfinite(parsed) || !Representable(parsed / 1000.0)) {
        return std::nullopt;
    }
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
        milliseconds(static_cast<std::int64_t>(parsed))));
}

// Every field is read before anything is judged. A failed step stays recorded in its own variable,
// and the later reads are still bounds-checked.
std::optional<TimePoint> ParseIsoLocal(std::string_view text) {
    std::size_t at = 0;
    const auto year = Digits(text, &at, 4);
    const bool dash1 = Expect(text, &at, '-');
    const auto month = Digits(text, &at, 2);
    const bool dash2 = Expect(text, &at, '-');
    const auto day = Digits(text, &at, 2);
    const bool tee = Expect(text, &at, 'T');
    const auto hour = Digits(text, &at, 2);
    const bool colon = Expect(text, &at, ':');
    const auto minute = Digits(text, &at, 2);
    std::optional<int> second = 0;
    // Text ending after the minutes keeps second at 0; anything more must be a colon and two
    // digits.
    if (at < text.size()) second = Expect(text, &at, ':') ? Digits(text, &at, 2) : std::nullopt;
    // The optionals are tested first because the range checks further on dereference them.
    if (!year || !month || !day || !hour || !minute || !second || !dash1 || !dash2 || !tee ||
        !colon || at != text.size() || !ValidDate(*year, *month, *day) || *hour > 23 ||
        *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2024-03 is stored as 124 and 2.
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    local.tm_sec = *second;
    local.tm_isdst = -1;  // let the zone rules decide
    // mktime uses the process's zone, not one given to an IcuClock.
    const std::time_t seconds = std::mktime(&local);
    // Four digits reach year 9999, but nanoseconds run out in 2262, so later years are refused
    // before the conversion.
    if (!Representable(static_cast<double>(seconds))) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace platform
