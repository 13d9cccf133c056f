// Link-opener double.
#include "platform/doubles/recording_link_opener.h"

namespace platform {

// Stores the link whatever the result, so failed opens are listed too.
bool RecordingLinkOpener::Open(std::string_view url) {
    opened_.emplace_back(url);
    return result_;
}

}  // namespace platform
