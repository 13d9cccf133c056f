/*
 * Takes a picture in two steps. A request gives the camera a render target and raises a flag;
 * OnPostRender then has Save read the pixels, pass them on to be encoded and written, and release
 * the target. Both classes share these helpers, and each brings its own camera, flag and file
 * name. Start has to run before a picture is saved, because the level it reads names the file.
 */
#include "shop/screenshot_handler.h"

#include <algorithm>
#include <memory>

#include "engine/background_work.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/png.h"
#include "engine/render/render_system.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/picture_files.h"

namespace {

// Pictures are a few hundred pixels; anything far beyond is a caller's mistake.
constexpr int kMaxSide = 4096;

// The flag belongs to the calling component and marks a picture as pending. A refused request
// leaves it and the camera untouched; sides of 1 to 4096 are accepted, 0 and 4097 are not.
void Request(engine::Camera* camera, int width, int height, bool& flag) {
    if (!camera || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
    camera->targetTexture = std::make_shared<engine::RenderTexture>(width, height, 16);
    flag = true;
}

void Store(const std::string& file, const engine::Texture& picture) {
    if (!platform::Services::Get().dataFolder->Write(file, engine::EncodePng(picture)))
        platform::LogError("could not write the picture " + file);
}

// Encoding takes longer than a frame, so it goes to the background worker where there is one.
void StoreSoon(const std::string& file, engine::Texture picture) {
    auto* work = engine::Engine::Current().GetSystem<engine::BackgroundWork>();
    // Without a worker the picture is encoded and written within this call, so it is still saved,
    // at the cost of a longer frame.
    if (!work) return Store(file, picture);
    // The job holds its own copy of the name and takes over the pixels, as it may run after this
    // function has returned and its arguments are gone.
    work->Post([file, picture = std::move(picture)] { Store(file, picture); });
}

// Writes what the camera drew into its target; the target is released either way.
void Save(engine::Camera* camera, const std::string& file, bool& flag) {
    // OnPostRender calls this whether or not a picture was asked for; the flag sorts out the
    // frames that matter.
    if (!flag || !camera || !camera->targetTexture) return;
    // Lowered before the outcome is known, so one request gives one attempt and a failure is not
    // tried again on the next frame.
    flag = false;
    auto* renderer = engine::Engine::Current().GetSystem<engine::RenderSystem>();
    if (!renderer || !renderer->drawing())
        platform::LogWarn("nothing draws here, so the picture " + file + " was not taken");
    else
        StoreSoon(file, renderer->ReadPixels(*camera->targetTexture));
    // Must follow ReadPixels, which still needs the target.
    camera->targetTexture = nullptr;
}

}  // namespace

void ScreenshotHandler::TakeScreenshot_static(std::int32_t width, std::int32_t height) {
    // With no instance the request is dropped silently.
    if (instance) instance->TakeScreenshot(width, height);
}

void ScreenshotHandler::TakeScreenshot(std::int32_t width, std::int32_t height) {
    Request(screenshotCamera.get(), width, height, takeScreenshotOnNextFrame);
}

void ScreenshotHandler::Start() {
    // Read once, so a level saved later does not change the name of the file this component
    // writes.
    currentLevel = keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel));
}

void ScreenshotHandler::OnPostRender() {
    // Save lowers the flag, so its value has to be kept first; tested afterwards it would read
    // false and the switch-off would not start.
    const bool pending = takeScreenshotOnNextFrame;
    Save(screenshotCamera.get(), pictures::ShowcaseFile(currentLevel), takeScreenshotOnNextFrame);
    if (pending) StartCoroutine(SwitchOffLater());
}

engine::Routine ScreenshotHandler::SwitchOffLater() {
    co_await engine::WaitForSeconds{1.0f};
    // Turns off the whole object and not just this component.
    gameObject().SetActive(false);
}

void ShareScreenshotCamera::TakeScreenshot_static(std::int32_t width, std::int32_t height) {
    if (instance) instance->TakeScreenshot(width, height);
}

void ShareScreenshotCamera::TakeScreenshot(std::int32_t width, std::int32_t height) {
    // Has a flag of its own, so a share picture and a showcase picture can be pending at the same
    // time.
    Request(shareScreenshotCamera.get(), width, height, takeScreenshotOnNextFrame);
}

void ShareScreenshotCamera::Start() {
    currentLevel = keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel));
}

void ShareScreenshotCamera::OnPostRender() {
    // Kept before Save clears it, as in the showcase camera.
    const bool pending = takeScreenshotOnNextFrame;
    Save(shareScreenshotCamera.get(), pictures::ShareFile(currentLevel), takeScreenshotOnNextFrame);
    if (pending) StartCoroutine(SwitchOffLater());
}

engine::Routine ShareScreenshotCamera::SwitchOffLater() {
    co_await engine::WaitForSeconds{1.0f};
    gameObject().SetActive(false);
}
