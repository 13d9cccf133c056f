// The subscribed ad listeners, shared by the ad SDK and its double. A notification walks the set
// under its lock, so Remove (from any other thread) returns only once no call is in flight; the
// lock is recursive so a listener may subscribe or unsubscribe from inside a notification.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/ad_sdk.h"

namespace platform {

class AdListenerSet {
  public:
    void Add(AdListener* listener);
    void Remove(AdListener* listener);
    // Calls `call` for every listener that is still subscribed when its turn comes.
    void ForEach(const std::function<void(AdListener&)>& call);
    std::size_t Size() const;

  private:
    bool Contains(AdListener* listener) const;

    mutable std::recursive_mutex mutex_;
    std::vector<AdListener*> listeners_;
};

}  // namespace platform
