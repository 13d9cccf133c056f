// The typing mode's directors and builders. Its set comes with the mode; for now the scene has
// its canvas and play root, so the level manager can show them.
#pragma once

namespace engine {
class GameObject;
}

namespace scenes::crafting {

struct Directors;

struct TypingDirectors {
    engine::GameObject* root = nullptr;  // the play root, shown by the level manager
};

// crafting_typing_mode.cpp
void CreateTypingDirectors(Directors& d);
void BuildTypingMode(Directors& d);

}  // namespace scenes::crafting
