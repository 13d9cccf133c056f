// A text label. The interface renderer draws it; game code only sets what it says.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Text : public Component {
public:
    std::string text;
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 32;
};

}  // namespace engine
