#include "engine/heap_trim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapTrim::Render() {
    if (!pending_) return;
    pending_ = false;
    ReturnFreeHeapPages();
}

bool ReturnFreeHeapPages() {
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

}  // namespace engine
