// Opens web links with the desktop's handler (xdg-open), started with posix_spawnp and never
// through a shell, so nothing in a link is ever interpreted as a command.
#pragma once
#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/link_opener.h"
#include "platform/log.h"

namespace platform {

class SpawnLinkOpener final : public LinkOpener {
  public:
    // program is looked up on PATH; tests pass a harmless one.
    explicit SpawnLinkOpener(Log& log, std::string program = "xdg-open");

    bool Open(std::string_view url) override;
    // Handlers started and not yet reaped (each is reaped by a small detached waiter).
    int ChildrenRunning() const { return running_->load(); }

  private:
    void StartWaiter(pid_t child);

    Log& log_;
    std::string program_;
    std::shared_ptr<std::atomic<int>> running_;  // shared with waiters that outlive the opener
};

// An http:// or https:// link with a host part and no spaces or control characters.
bool IsWebLink(std::string_view url);

// The handler's argument vector: the program, then the link as one argument.
std::vector<std::string> LinkOpenerArgv(std::string_view program, std::string_view url);

}  // namespace platform
