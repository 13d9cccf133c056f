// The level the player completed last in this launch. The stored counter has already moved on
// (and wraps from 25 to 20), so the win screen and the shop's last-bracelet frame ask here for the
// number of the bracelet just made. Process memory only: a fresh launch reads the stored day
// minus one, as before.
#pragma once
#include <cstdint>

namespace level_just_completed {

void Remember(std::int32_t level);
// The level remembered in this launch, or else the effective stored day minus one.
std::int32_t Read();
// Back to a fresh launch (the test fixture starts each test as one).
void Forget();

}  // namespace level_just_completed
