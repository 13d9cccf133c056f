// The two picture takers with real drawing: each renders its camera once into a target of the
// asked size and stores an 8-bit RGBA PNG of what it saw under the level's name.
#include <memory>
#include <string>

#include "content/primitive_meshes.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/png.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "flow/saved_keys.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;

namespace {

// Has the showcase and share picture takers photograph a small scene through a real headless
// window, then reads their PNGs back from the fixture's data folder. The suite opens the window
// once; each SetUp adds a render system on it and builds a red box with two cameras facing it. A
// test asks for a picture, steps the engine so that it is rendered and stored, and fetches it with
// Stored. Pure red against pure blue lets a single pixel tell box from background.
constexpr Vec4 kBackground{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Vec4 kBracelet{1.0f, 0.0f, 0.0f, 1.0f};

class PictureTakersTest : public testing_support::GameFixture {
  protected:
    // One window for the suite: it must outlive every fixture's engine and its GPU objects. What
    // it logs while no fixture is up goes to a log of the suite's own.
    static void SetUpTestSuite() {
        suiteServices_ = platform::MakeTestServices();
        suiteInstall_ = std::make_unique<platform::ScopedServicesInstall>(*suiteServices_.services);
        engine::WindowOptions options;
        options.headless = true;
        // The raw pointer takes over ownership until TearDownTestSuite deletes it. If no window
        // opens it stays null, and windowError_ gives SetUp its reason for skipping.
        window_ = engine::Window::Open(options, &windowError_).release();
    }
    static void TearDownTestSuite() {
        // The window goes first, while the suite's services are still installed for anything it
        // logs on closing. The install then goes before the services it refers to.
        delete window_;
        window_ = nullptr;
        suiteInstall_.reset();
        suiteServices_ = {};
    }

    void SetUp() override {
        if (!window_) GTEST_SKIP() << "no GL context here: " << windowError_;
        engine().AddSystem(std::make_unique<engine::RenderSystem>(window_));
        // The level is the prefix of the file names, hence 3showcase.png and 3share.png in the
        // tests.
        SetPref(keys::CurrentLevel, 3);
        BuildScene([&] {
            AddBracelet();
            showcase_ = AddCamera("ShowcaseCamera")->AddComponent<ScreenshotHandler>();
            showcase_->screenshotCamera = showcase_->gameObject().GetComponent<engine::Camera>();
            share_ = AddCamera("ShareCamera")->AddComponent<ShareScreenshotCamera>();
            share_->shareScreenshotCamera = share_->gameObject().GetComponent<engine::Camera>();
        });
        Step();
    }

    static void AddBracelet() {
        GameObject* o = GameObject::Create("Bracelet");
        o->AddComponent<engine::MeshFilter>()->sharedMesh = content::MakeBox(Vec3(1.0f));
        // Unlit keeps the light from changing the colour, so pixels can be compared with kBracelet
        // directly.
        auto material = std::make_shared<engine::Material>("bracelet", engine::ShaderKind::Unlit);
        material->setColor(kBracelet);
        o->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
        GameObject::Create("Light")->AddComponent<engine::Light>();
    }

    // Looks at the bracelet from in front; it draws only into a picture target.
    static GameObject* AddCamera(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->transform().setPosition(Vec3(0.0f, 0.0f, -4.0f));
        auto* camera = o->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
        camera->depth = -1.0f;
        return o;
    }

    // ASSERT macros cannot be used in a function that returns a value, so a failure is recorded
    // and an empty texture returned. The caller's size or pixel checks have to cope with that.
    engine::Texture Stored(const std::string& name) {
        const auto bytes = doubles().dataFolder->Read(name);
        EXPECT_TRUE(bytes) << name << " was not written";
        if (!bytes) return {};
        auto picture = engine::DecodePng(*bytes);
        EXPECT_TRUE(picture) << name << " is not a readable PNG";
        return picture ? std::move(*picture) : engine::Texture{};
    }

    static inline platform::TestServices suiteServices_;
    static inline std::unique_ptr<platform::ScopedServicesInstall> suiteInstall_;
    static inline engine::Window* window_ = nullptr;
    static inline std::string windowError_;
    ScreenshotHandler* showcase_ = nullptr;
    ShareScreenshotCamera* share_ = nullptr;
};

// Compares all four channels, alpha included. A tolerance of 0.02 is about five steps of an 8-bit
// channel, as 0.02 x 255 = 5.1.
bool Near(Vec4 a, Vec4 b) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > 0.02f) return false;
    return true;
}

TEST_F(PictureTakersTest, BothPicturesAreWrittenAtTheirSizesShowingWhatTheCameraSaw) {
    showcase_->TakeScreenshot(500, 500);
    share_->TakeScreenshot(500, 800);
    // Both requests are made before stepping, so the two takers work during the same frames and
    // must not disturb each other.
    Step(2);

    const engine::Texture showcase = Stored("3showcase.png");
    const engine::Texture share = Stored("3share.png");
    ASSERT_EQ(showcase.width(), 500);
    ASSERT_EQ(showcase.height(), 500);
    ASSERT_EQ(share.width(), 500);
    ASSERT_EQ(share.height(), 800);
    for (const engine::Texture* t : {&showcase, &share}) {
        EXPECT_TRUE(Near(t->GetPixel(t->width() / 2, t->height() / 2), kBracelet));
        // Pixel (2, 2) lies near a corner whether rows count from the top or the bottom, so the
        // check does not depend on the picture's orientation.
        EXPECT_TRUE(Near(t->GetPixel(2, 2), kBackground));
    }
}

TEST_F(PictureTakersTest, EachPictureIsTakenOnceAndTheTakerSwitchesOffASecondLater) {
    showcase_->TakeScreenshot(500, 500);
    Step(2);
    ASSERT_TRUE(doubles().dataFolder->Read("3showcase.png"));
    // Emptying the file leaves a marker: a second picture would fill it again.
    doubles().dataFolder->Write("3showcase.png", {});
    StepSeconds(0.5f);
    EXPECT_TRUE(doubles().dataFolder->Read("3showcase.png")->empty()) << "taken a second time";
    EXPECT_TRUE(showcase_->gameObject().activeSelf());
    // Together with the 0.5 s above this makes 1.1 s, just past the second after which the taker
    // switches its object off.
    StepSeconds(0.6f);
    EXPECT_FALSE(showcase_->gameObject().activeSelf());
}

}  // namespace
