// Share-sheet double.
#include "platform/doubles/recording_share_sheet.h"

namespace platform {

// Stores a copy of each request, then answers with the preset result.
bool RecordingShareSheet::Share(const ShareRequest& request) {
    requests_.push_back(request);
    return result_;
}

}  // namespace platform
