// Local analytics: one JSON object per line in analytics.jsonl in the data folder.
//   {"type":"init"}
//   {"type":"design","event":"Thread_GamePlay","value":1}
//   {"type":"progression","status":"Complete","name":"Level 1","score":100}
#pragma once
#include <string>
#include <string_view>

#include "platform/analytics.h"
#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {

class JsonlAnalytics final : public Analytics {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    JsonlAnalytics(DataFolder& folder, Log& log) : folder_(folder), log_(log) {}

    // Events sent before this are still written: the game sends some very early.
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void DesignEvent(std::string_view eventName, float value) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view name, int score) override;

  private:
    void Append(const std::string& line);

    DataFolder& folder_;
    Log& log_;
    bool initialized_ = false;
    bool reportedFailure_ = false;  // one warning, not one per event
};

// "Start", "Complete" or "Fail".
std::string_view ProgressionStatusName(ProgressionStatus status);

}  // namespace platform
