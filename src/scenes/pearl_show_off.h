// The show-off that the pop-it and runner scenes share at their win: a pearl bracelet turning
// slowly on a cushion, on a stage far from the play, its own camera over the whole screen, the two
// picture cameras that frame it for the showcase and share pictures, and a caption over it.
#pragma once
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/math.h"
#include "scenes/shop_kit.h"

namespace scenes {

struct PearlShowOff {
    const char* name;  // the show-off's object, hidden until the win
    // The scene's own paints, so its materials stay in its own corner of the cache.
    engine::MaterialPtr (*paint)(const std::string& name, engine::Vec4 color);
    const char* stringMesh;  // the cache's name for the bracelet's string
    int pearls;
    const char* pearlPaint;  // the plain pearls' paint, which the show-off's dressing recolours
    float pearlSize;
    engine::Vec4 backdrop;  // the wall and every camera's background
    engine::Vec4 cushion;
    std::vector<engine::Vec3> bubbles;  // bubbles floating behind the bracelet, from its centre
    engine::Vec3 cameraAt;              // the show-off camera, from the bracelet's centre
    engine::Vec3 cameraLooksAt;
    std::string caption;
    kit::Place captionAt;
    int captionSize;
};

struct PearlShowOffParts {
    engine::GameObject* showOff;
    engine::GameObject* bracelet;  // the string, its clasp, then the pearls
};

// Builds it hidden, with the bracelet's centre at `centre`.
PearlShowOffParts BuildPearlShowOff(engine::Vec3 centre, const PearlShowOff& look);

}  // namespace scenes
