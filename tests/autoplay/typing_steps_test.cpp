// The typing mode's scripted steps check their arguments before the game starts.
#include <gtest/gtest.h>

#include "autoplay/autoplay.h"

namespace {

// Parses typing plans without starting a game: each bad one must give a null plan and an error
// containing "typing takes".
TEST(TypingSteps, RefuseWordsAndPaletteChoicesTheyCannotPlay) {
    for (const char* plan :
         {"typing:love", "typing:e0", "typing:e27", "typing:A:B", "typing:double:x",
          "typing:palette", "typing:palette:0:1", "typing:palette:7:1", "typing:palette:1:0",
          "typing:palette:1:9", "typing:palette:1:1:1", "typing:palette:a:1"}) {
        std::string error;
        EXPECT_EQ(autoplay::Autoplay::Parse(plan, &error), nullptr) << plan;
        EXPECT_NE(error.find("typing takes"), std::string::npos) << plan << ": " << error;
    }
    std::string error;
    // The accepted values sit at the upper bounds: e26 passes where e27 fails, and palette 6:8
    // passes where 7:1 and 1:9 fail.
    EXPECT_NE(autoplay::Autoplay::Parse(
                  "typing,typing:double,typing:MIAe7,typing:e26,typing:palette:6:8", &error),
              nullptr)
        << error;
}

}  // namespace
