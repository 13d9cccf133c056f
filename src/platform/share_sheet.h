// The native share sheet: a picture file with a subject, a text and a link.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    std::string link;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool Share(const ShareRequest& request) = 0;
};

}  // namespace platform
