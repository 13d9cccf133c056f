/*
 * A one-shot flag links load to trim, so several loads before one Render cost one trim.
 */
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

void ReturnFreeHeapPages() {
#if defined(__GLIBC__)
    if constexpr (kHeapCanBeTrimmed) malloc_trim(0);
#endif
}

}  // namespace engine
