/*
 * Forwards calls straight to the platform's analytics service and keeps no state; finishing level
 * 7, for example, is reported as "Level 7".
 */
#include "services/game_analytics.h"

#include <string>

#include "platform/services.h"

namespace game_analytics {

void DesignEvent(std::string_view eventName, float value) {
    platform::Services::Get().analytics->DesignEvent(eventName, value);
}

void LevelCompleted(int levelPlayed) {
    platform::Services::Get().analytics->ProgressionEvent(
        platform::ProgressionStatus::Complete, "Level " + std::to_string(levelPlayed), 100);
}

}  // namespace game_analytics
