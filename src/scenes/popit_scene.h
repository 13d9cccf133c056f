#pragma once
namespace scenes {
void BuildPopitScene();
}  // namespace scenes
