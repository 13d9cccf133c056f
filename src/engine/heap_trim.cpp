#include "engine/heap_trim.h"

// Under a sanitizer the heap is the sanitizer's own, which glibc's trim does not know.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define LOOMIQUE_GLIBC_HEAP 1
#include <malloc.h>
#endif

namespace engine {

void HeapTrim::Render() {
    if (!pending_) return;
    pending_ = false;
    ReturnFreeHeapPages();
}

bool ReturnFreeHeapPages() {
#if defined(LOOMIQUE_GLIBC_HEAP)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

}  // namespace engine
