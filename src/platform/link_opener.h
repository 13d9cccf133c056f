// Opens a web link with the system's handler.
#pragma once
#include <string_view>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the link is not an http(s) link or the handler could not be started.
    virtual bool Open(std::string_view url) = 0;
};

}  // namespace platform
