// Analytics service: design events (name, number) and progression events (status, name, score).
#pragma once
#include <string_view>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void DesignEvent(std::string_view eventName, float value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view name, int score) = 0;
};

}  // namespace platform
