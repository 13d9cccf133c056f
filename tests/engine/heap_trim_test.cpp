// Heap trim: the free pages a scene leaves in the middle of the heap go back to the system after
// the next scene's first frame, and not before.
#include "engine/heap_trim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPlainAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPlainAllocator = false;
#else
constexpr bool kPlainAllocator = true;
#endif
#else
constexpr bool kPlainAllocator = true;
#endif

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1.0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(f);
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// 32 MB of small blocks, written so they are resident, freed behind a block that stays: the heap
// cannot shrink from its top, so only a trim gives the pages back.
struct FreedMiddleOfTheHeap {
    void* keeper = nullptr;  // the last block, above all the freed ones
    FreedMiddleOfTheHeap() {
        std::vector<void*> blocks;
        for (int i = 0; i < 2048; ++i) {
            blocks.push_back(std::malloc(16 * 1024));
            std::memset(blocks.back(), 1, 16 * 1024);
        }
        keeper = blocks.back();
        blocks.pop_back();
        for (void* block : blocks) std::free(block);
    }
    ~FreedMiddleOfTheHeap() { std::free(keeper); }
    FreedMiddleOfTheHeap(const FreedMiddleOfTheHeap&) = delete;
    FreedMiddleOfTheHeap& operator=(const FreedMiddleOfTheHeap&) = delete;
};

#if defined(__GLIBC__)
TEST(HeapTrim, FreePagesGoBackOnlyAfterTheFirstFrameOfANewScene) {
    if (!kPlainAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps its own pages";
    engine::HeapTrim trim;
    FreedMiddleOfTheHeap freed;
    const double before = ResidentMegabytes();
    trim.Render();  // no scene was loaded: nothing is given back
    EXPECT_GT(ResidentMegabytes(), before - 8.0);
    trim.AfterSceneLoad();
    trim.Render();
    EXPECT_LT(ResidentMegabytes(), before - 16.0);
}
#endif

}  // namespace
