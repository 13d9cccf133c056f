// Heap trim: the free pages a scene leaves in the middle of the heap go back to the system after
// the next scene's first frame, and not before.
#include "engine/heap_trim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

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

TEST(HeapTrim, FreePagesGoBackOnlyAfterTheFirstFrameOfANewScene) {
    if (!engine::kHeapCanBeTrimmed) GTEST_SKIP() << "this heap is not glibc's own";
    engine::HeapTrim trim;
    FreedMiddleOfTheHeap freed;
    const double before = ResidentMegabytes();
    trim.Render();  // no scene was loaded: nothing is given back
    EXPECT_GT(ResidentMegabytes(), before - 8.0);
    trim.AfterSceneLoad();
    trim.Render();
    EXPECT_LT(ResidentMegabytes(), before - 16.0);
}

}  // namespace
