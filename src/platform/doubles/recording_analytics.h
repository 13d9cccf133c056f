// Test double: records analytics events in order.
#pragma once
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

struct AnalyticsRecord {
    enum class Kind { Design, Progression };
    Kind kind = Kind::Design;
    std::string name;  // the design event's name or the progression's name
    float value = 0;   // Design only
    ProgressionStatus status = ProgressionStatus::Start;  // Progression only
    int score = 0;                                        // Progression only
};

class RecordingAnalytics final : public Analytics {
  public:
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void DesignEvent(std::string_view eventName, float value) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view name, int score) override;

    const std::vector<AnalyticsRecord>& Events() const { return events_; }
    int InitializeCount() const { return initializeCount_; }
    // Design events of this name.
    int DesignCount(std::string_view eventName) const;
    void Clear() { events_.clear(); }

  private:
    std::vector<AnalyticsRecord> events_;
    bool initialized_ = false;
    int initializeCount_ = 0;
};

}  // namespace platform
