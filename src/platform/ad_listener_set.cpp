// Listener bookkeeping with safe removal during and between notifications.
#include "platform/ad_listener_set.h"

#include <algorithm>

namespace platform {

void AdListenerSet::Add(AdListener* listener) {
    std::lock_guard lock(mutex_);
    if (listener != nullptr && !Contains(listener)) listeners_.push_back(listener);
}

void AdListenerSet::Remove(AdListener* listener) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_, listener);
}

void AdListenerSet::ForEach(const std::function<void(AdListener&)>& call) {
    std::lock_guard lock(mutex_);
    // A copy, because a listener may change the set while it is being called.
    const std::vector<AdListener*> snapshot = listeners_;
    for (AdListener* listener : snapshot) {
        if (Contains(listener)) call(*listener);
    }
}

std::size_t AdListenerSet::Size() const {
    std::lock_guard lock(mutex_);
    return listeners_.size();
}

bool AdListenerSet::Contains(AdListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

}  // namespace platform
