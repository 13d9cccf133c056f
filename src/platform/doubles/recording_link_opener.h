// Test double: remembers every link it is asked to open.
#pragma once
#include <string>
#include <vector>

#include "platform/link_opener.h"

namespace platform {

class RecordingLinkOpener final : public LinkOpener {
  public:
    bool Open(std::string_view url) override;

    const std::vector<std::string>& Opened() const { return opened_; }
    // What Open returns; true unless told otherwise.
    void SetResult(bool result) { result_ = result; }

  private:
    std::vector<std::string> opened_;
    bool result_ = true;
};

}  // namespace platform
