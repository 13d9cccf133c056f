// One libFuzzer program per target: scripts/fuzz builds this file with LOOMIQUE_FUZZ_TARGET set
// to a function of fuzz_targets.h.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LOOMIQUE_FUZZ_TARGET(data, size);
    return 0;
}
