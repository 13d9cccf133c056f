// Scenes by build index. A load replaces every object that was not kept with DontDestroyOnLoad.
#pragma once
#include <memory>
#include <string>

#include "engine/engine.h"

namespace engine {

class SceneManager {
public:
    static void LoadScene(int buildIndex) { Engine::Current().RequestLoad(buildIndex, false); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        auto op = std::make_shared<AsyncOperation>();
        Engine::Current().RequestLoad(buildIndex, true, op);
        return op;
    }
    static int GetActiveSceneIndex() { return Engine::Current().activeSceneIndex(); }
    static std::string GetActiveSceneName() { return Engine::Current().activeSceneName(); }
    static int sceneCountInBuildSettings() { return Engine::Current().sceneCount(); }
};

}  // namespace engine
