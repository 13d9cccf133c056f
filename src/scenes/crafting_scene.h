#pragma once
namespace scenes {
void BuildCraftingScene();
// Starts painting the scene's largest pictures on a worker, so its load frame takes them ready.
void PrepareCraftingTextures();
}  // namespace scenes
