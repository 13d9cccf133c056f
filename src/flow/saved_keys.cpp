/*
 * Finds a gift box's key: box 2 is index 0.
 */
#include "flow/saved_keys.h"

namespace keys {

std::string_view GiftboxKey(int box) {
    if (box < 2 || box > 8) return {};
    return UnlockGiftbox[static_cast<std::size_t>(box - 2)];
}

}  // namespace keys
