// Tags the pop-it scene's pieces carry and its behaviours recognise.
#pragma once

namespace popit_tags {

// A bubble's pearl, once it has dropped toward the pearl box.
inline constexpr const char* kPearlPopGame = "PearlPopGame";

}  // namespace popit_tags
