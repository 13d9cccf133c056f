// Culture text: the general form (short date, a space, long time) in several cultures and zones,
// read back to the same second, and garbage refused without a crash. Also the local ISO form.
#include "platform/icu_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <optional>

#include "platform/doubles/fixed_clock.h"

namespace platform {
namespace {

using namespace std::chrono;

// 2024-03-05 14:07:09 UTC.
const TimePoint kMarch = FixedClock::At(2024, 3, 5, 14, 7, 9);

// One test parameter: a locale and a time zone. The pointers are not owned and refer to string
// literals, which live as long as the program.
struct Culture {
    const char* locale;
    const char* zone;
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter
// in messages; without it the struct would be printed as raw bytes.
void PrintTo(const Culture& c, std::ostream* os) {
    *os << c.locale << " " << c.zone;
}

class IcuRoundTripTest : public ::testing::TestWithParam<Culture> {};

TEST_P(IcuRoundTripTest, TextReadsBackAsTheSameSecond) {
    const IcuClock clock(std::nullopt, GetParam().locale, GetParam().zone);
    // The instants sit on edges where text can lose information. The two in November have the same
    // wall time in New York, so only the zone part of the text can tell them apart when it is read
    // back.
    const TimePoint instants[] = {
        kMarch,
        kMarch + milliseconds(999),              // the fraction is dropped, not rounded
        FixedClock::At(2024, 11, 3, 5, 30, 0),   // 01:30 EDT in New York
        FixedClock::At(2024, 11, 3, 6, 30, 0),   // 01:30 EST: same wall time, an hour later
        FixedClock::At(2024, 3, 31, 0, 59, 59),  // just before Berlin springs forward
        FixedClock::At(2030, 12, 31, 23, 59, 59),
    };
    for (const TimePoint t : instants) {
        const std::string text = clock.FormatGeneral(t);
        // Adds the formatted text to any failure below, which shows which instant and culture went
        // wrong.
        SCOPED_TRACE(text);
        const std::optional<TimePoint> back = clock.ParseGeneral(text);
        ASSERT_TRUE(back.has_value());
        // The text carries whole seconds, so the expected value is cut down to the second:
        // 14:07:09.999 comes back as 14:07:09.
        EXPECT_EQ(*back, floor<seconds>(t));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, IcuRoundTripTest,
    ::testing::Values(Culture{"en_US", "America/New_York"}, Culture{"en_US", "UTC"},
                      Culture{"de_DE", "Europe/Berlin"}, Culture{"ja_JP", "Asia/Tokyo"},
                      Culture{"fr_FR", "America/New_York"}, Culture{"ar_EG", "Africa/Cairo"},
                      Culture{"th_TH", "Asia/Bangkok"}, Culture{"zh_CN", "Australia/Lord_Howe"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "en_US_America/New_York"
        // becomes "en_US_America_New_York". The names must also stay unique within the suite,
        // which is why the zone is part of them.
        std::string name = std::string(info.param.locale) + "_" + info.param.zone;
        for (char& c : name) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(IcuClockTest, TextIsTheShortDateASpaceAndTheLongTime) {
    // The same instant, 14:07:09 UTC, in three orders of date. The English text has a narrow
    // no-break space (U+202F) before PM, not an ordinary space, so retyping it by hand breaks the
    // comparison.
    struct Case {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"en_US", "3/5/24 2:07:09\u202FPM UTC"},
        {"de_DE", "05.03.24 14:07:09 UTC"},
        {"ja_JP", "2024/03/05 14:07:09 UTC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IcuClock(std::nullopt, c.locale, "UTC").FormatGeneral(kMarch), c.expected)
            << c.locale;
    }
}

TEST(IcuClockTest, SetLocaleAndSetTimeZoneChangeTheText) {
    IcuClock clock(std::nullopt, "en_US", "UTC");
    // Each setter must affect the very next call, without building a new clock, and must leave the
    // other choice alone.
    clock.SetLocale("de_DE");
    EXPECT_EQ(clock.FormatGeneral(kMarch), "05.03.24 14:07:09 UTC");
    clock.SetTimeZone("Europe/Berlin");
    // 5 March is before summer time starts, so Berlin is one hour ahead of UTC: 14:07:09 becomes
    // 15:07:09.
    EXPECT_EQ(clock.FormatGeneral(kMarch), "05.03.24 15:07:09 MEZ");
}

TEST(IcuClockTest, TextThatIsNotExactlyTheGeneralFormIsRefused) {
    const IcuClock clock(std::nullopt, "en_US", "UTC");
    const std::string good = clock.FormatGeneral(kMarch);
    const std::string bad[] = {
        "",
        "garbage",
        "3/5/24",                        // date alone
        good + " and more",              // trailing text
        "13/45/24 2:07:09\u202FPM UTC",  // month and day out of range
        "3/5/24 2:61:09\u202FPM UTC",    // minute out of range
        "05.03.24 14:07:09 UTC",         // another culture's form
        "\xff\xfe\xfd not utf-8",
        std::string(10000, '9'),
        "3/5/2426 2:07:09\u202FPM UTC",  // a date beyond what the clock can hold
        "3/5/-2426 2:07:09\u202FPM UTC",
    };
    for (const std::string& text : bad) {
        EXPECT_EQ(clock.ParseGeneral(text), std::nullopt) << text;
    }
}

TEST(IcuClockTest, FixedStartRunsOnFromTheGivenInstant) {
    const IcuClock fixed(kMarch);
    const TimePoint first = fixed.Now();
    const TimePoint second = fixed.Now();
    // Real time passes between the calls, so the test can only set bounds: not before the start,
    // less than a minute after it, and never going back.
    EXPECT_GE(first, kMarch);
    EXPECT_LT(first, kMarch + minutes(1));
    EXPECT_GE(second, first);

    const IcuClock live;
    EXPECT_LT(abs(live.Now() - system_clock::now()), minutes(1));
}

TEST(IcuClockTest, AFixedStartRunsOnInSteppedTimeWhenGivenIt) {
    IcuClock fixed(kMarch);
    auto stepped = std::make_shared<SteppedSdkTime>();
    fixed.RunOnIn(stepped);
    // Equality is possible here because the clock now follows the stepped time, which has not
    // moved.
    EXPECT_EQ(fixed.Now(), kMarch);  // however long the machine takes, no step, no time
    stepped->Set(2700.5);
    // 2700.5 seconds are 45 minutes and 500 milliseconds, so the fraction has to survive the
    // conversion.
    EXPECT_EQ(fixed.Now(), kMarch + minutes(45) + milliseconds(500));

    IcuClock live;  // without a fixed start it is the system clock whatever it is given
    live.RunOnIn(stepped);
    EXPECT_LT(abs(live.Now() - system_clock::now()), minutes(1));
}

// Runs the local-time parser with a chosen TZ and puts the old one back.
class ParseIsoLocalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old value is copied before setenv replaces it. The tzset call afterwards makes the C
        // library take up the new zone.
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        ::setenv("TZ", "America/New_York", 1);
        ::tzset();
    }
    // Runs even when an assertion ended the test early, so later tests see the zone they started
    // with. An empty oldTz_ means TZ was not set and has to be cleared.
    void TearDown() override {
        if (oldTz_) {
            ::setenv("TZ", oldTz_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> oldTz_;
};

TEST_F(ParseIsoLocalTest, ReadsLocalWallTime) {
    // The expected instants are in UTC, so the New York offset is added: 12:00 in July plus 4
    // hours is 16:00, and 23:59:59 on 29 February plus 5 hours falls on 1 March.
    struct Case {
        const char* text;
        TimePoint utc;
    } cases[] = {
        {"2024-07-01T12:00", FixedClock::At(2024, 7, 1, 16, 0, 0)},        // EDT, UTC-4
        {"2024-01-15T08:30:45", FixedClock::At(2024, 1, 15, 13, 30, 45)},  // EST, UTC-5
        {"2024-02-29T23:59:59", FixedClock::At(2024, 3, 1, 4, 59, 59)},    // leap day
        {"2000-01-01T00:00", FixedClock::At(2000, 1, 1, 5, 0, 0)},
    };
    for (const Case& c : cases) {
        const std::optional<TimePoint> parsed = ParseIsoLocal(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.utc) << c.text;
    }
}

TEST_F(ParseIsoLocalTest, RefusesMalformedOrOutOfRangeText) {
    const char* bad[] = {
        "",
        "2024-07-01",
        "2024-07-01T12",
        "2024-07-01 12:00",
        "2024-7-01T12:00",
        "24-07-01T12:00",
        "2024-07-01T12:00:",
        "2024-07-01T12:00:00Z",
        "2024-07-01T12:00:00.5",
        "2024-07-01T12:00+02:00",
        "2023-02-29T12:00",
        "2024-04-31T12:00",
        "2024-13-01T12:00",
        "2024-00-01T12:00",
        "2024-01-00T12:00",
        "2024-01-01T24:00",
        "2024-01-01T23:60",
        "2024-01-01T23:59:60",
        "0000-01-01T00:00",
        "2426-03-01T10:00",  // beyond what the clock can hold
        "1600-03-01T10:00",
        "abcd-ef-ghTij:kl",
        "2024-07-01T12:00 ",
    };
    for (const char* text : bad) EXPECT_EQ(ParseIsoLocal(text), std::nullopt) << text;
}

}  // namespace
}  // namespace platform
