// Test double: records every share request.
#pragma once
#include <vector>

#include "platform/share_sheet.h"

namespace platform {

class RecordingShareSheet final : public ShareSheet {
  public:
    bool Share(const ShareRequest& request) override;

    const std::vector<ShareRequest>& Requests() const { return requests_; }
    // What Share returns; true unless told otherwise.
    void SetResult(bool result) { result_ = result; }

  private:
    std::vector<ShareRequest> requests_;
    bool result_ = true;
};

}  // namespace platform
