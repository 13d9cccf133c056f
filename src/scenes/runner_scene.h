#pragma once
namespace scenes {
void BuildRunnerScene();
}  // namespace scenes
