// The desktop clock: system time (or a fixed start that then runs on in real time, or in the
// game's own stepped time when it steps its frames) and the
// culture's general date-and-time text through ICU: its short date pattern, a space, its long
// time pattern (which ends in a zone name, so text written near a daylight-saving change reads
// back as the same instant).
#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/sdk_time.h"

namespace platform {

class IcuClock final : public Clock {
  public:
    explicit IcuClock(std::optional<TimePoint> fixedStart = std::nullopt);
    // localeName such as "en_US", "de_DE", "ja_JP"; empty names mean the process defaults.
    IcuClock(std::optional<TimePoint> fixedStart, std::string_view localeName,
             std::string_view timeZoneId = {});
    ~IcuClock() override;
    IcuClock(const IcuClock&) = delete;
    IcuClock& operator=(const IcuClock&) = delete;

    TimePoint Now() const override;
    // With a fixed start, run on in this time instead of real time, so a run's own length is the
    // same however loaded the machine is.
    void RunOnIn(std::shared_ptr<const SdkTime> time) { runningTime_ = std::move(time); }
    std::string FormatGeneral(TimePoint t) const override;
    std::optional<TimePoint> ParseGeneral(std::string_view text) const override;

    void SetLocale(std::string_view localeName);
    // An Olson id such as "Europe/Berlin"; empty for the process's zone.
    void SetTimeZone(std::string_view timeZoneId);
    // The ICU pattern in use, e.g. "M/d/yy h:mm:ss a z".
    std::string Pattern() const;

  private:
    struct Culture;
    void Rebuild();

    std::optional<TimePoint> fixedStart_;
    std::chrono::steady_clock::time_point startedAt_;
    std::shared_ptr<const SdkTime> runningTime_;
    std::string localeName_;
    std::string timeZoneId_;
    mutable std::mutex mutex_;  // ICU formatters keep a calendar that parsing changes
    std::unique_ptr<Culture> culture_;
};

// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" as local time; empty when malformed or out of range.
std::optional<TimePoint> ParseIsoLocal(std::string_view text);

}  // namespace platform
