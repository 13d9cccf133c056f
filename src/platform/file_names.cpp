// File-name checks shared by the data folder and its double.
#include "platform/file_names.h"

namespace platform {

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace platform
