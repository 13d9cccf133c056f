/*
 * Holds the level in a function-local optional, so that "nothing remembered" differs from any
 * number; Read then falls back to the preferences, where an unset counter gives 1 - 1 = 0.
 */
#include "flow/level_just_completed.h"

#include <optional>

#include "flow/saved_keys.h"
#include "platform/services.h"

namespace level_just_completed {
namespace {
std::optional<std::int32_t>& Remembered() {
    static std::optional<std::int32_t> level;
    return level;
}
}  // namespace

void Remember(std::int32_t level) {
    Remembered() = level;
}

std::int32_t Read() {
    if (Remembered()) return *Remembered();
    return keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel)) - 1;
}

void Forget() {
    Remembered().reset();
}

}  // namespace level_just_completed
