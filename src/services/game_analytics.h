// The one analytics API of the game: design events for mode entries, and the progression event
// of a completed level ("Level " and its number, status complete, score 100).
#pragma once
#include <string_view>

namespace game_analytics {

void DesignEvent(std::string_view eventName, float value);
void LevelCompleted(int levelPlayed);

}  // namespace game_analytics
