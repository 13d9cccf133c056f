// Which names may be used for files in the data folder.
#pragma once
#include <string_view>

namespace platform {

// A single plain name: not empty, no '/', no "..", no NUL, not ".". Anything else could leave
// the folder, so every DataFolder refuses it.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
