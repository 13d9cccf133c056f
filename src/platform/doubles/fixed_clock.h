// Test double: a clock that moves only when told. Its text form is "MM/DD/YYYY HH:MM:SS" in UTC,
// the same on every machine; UseCulture switches to the real ICU text of a locale and zone.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace platform {

class IcuClock;

class FixedClock final : public Clock {
  public:
    // Starts at 2024-01-01 12:00:00 UTC unless told otherwise.
    explicit FixedClock(TimePoint now = At(2024, 1, 1, 12, 0, 0));
    ~FixedClock() override;

    TimePoint Now() const override { return now_; }
    std::string FormatGeneral(TimePoint t) const override;
    std::optional<TimePoint> ParseGeneral(std::string_view text) const override;

    void Set(TimePoint now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    // Formats and parses as IcuClock does for this locale ("de_DE") and zone ("Europe/Berlin").
    void UseCulture(std::string_view localeName, std::string_view timeZoneId = "UTC");
    // Back to the fixed "MM/DD/YYYY HH:MM:SS" form.
    void UseFixedForm();

    // A UTC instant, matching the fixed text form.
    static TimePoint At(int year, int month, int day, int hour, int minute, int second);

  private:
    TimePoint now_;
    std::unique_ptr<IcuClock> culture_;
};

}  // namespace platform
