// The two picture takers of a mode scene, twins that differ only in their file: the showcase
// camera writes "<level>showcase.png", the share camera "<level>share.png". Each renders its
// camera into a target of the asked size once, saves the picture and switches itself off 1 s later.
#pragma once
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/ref.h"

class ScreenshotHandler : public engine::Behaviour {
  public:
    static inline engine::Ref<ScreenshotHandler> instance;

    engine::Ref<engine::Camera> screenshotCamera;
    bool takeScreenshotOnNextFrame = false;
    std::int32_t currentLevel = 0;

    static void TakeScreenshot_static(std::int32_t width, std::int32_t height);
    void TakeScreenshot(std::int32_t width, std::int32_t height);

    void Awake() override { instance = this; }
    void Start() override;
    void OnPostRender() override;

  private:
    engine::Routine SwitchOffLater();
};

class ShareScreenshotCamera : public engine::Behaviour {
  public:
    static inline engine::Ref<ShareScreenshotCamera> instance;

    engine::Ref<engine::Camera> shareScreenshotCamera;
    bool takeScreenshotOnNextFrame = false;
    std::int32_t currentLevel = 0;

    static void TakeScreenshot_static(std::int32_t width, std::int32_t height);
    void TakeScreenshot(std::int32_t width, std::int32_t height);

    void Awake() override { instance = this; }
    void Start() override;
    void OnPostRender() override;

  private:
    engine::Routine SwitchOffLater();
};
