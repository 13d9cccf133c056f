// The plan steps played in the typing mode: typing, typing:WORD (capital letters, and e7 for the
// seventh emoji, as in typing:MIAe7) and typing:double.
#pragma once

namespace autoplay {

void RegisterTypingSteps();

}  // namespace autoplay
