// Meshes as cameras see them: lit colour, layers, camera order, the dissolve, missing
// materials, and edits made after a mesh or texture first reached the GPU.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/mesh_lod.h"
#include "engine/physics/rope.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::RenderTexture;
using engine::ShaderKind;

const Vec4 kClear{0.1f, 0.2f, 0.6f, 1.0f};
const Vec4 kRed{0.8f, 0.3f, 0.2f, 1.0f};

class RenderSceneTest : public RenderFixture {
  protected:
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(64, 64);
    Vec4 Centre() { return PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f); }
};

TEST_F(RenderSceneTest, CubeShowsItsLitColourAtTheCentreAndTheClearColourAtACorner) {
    AddCamera(target, kClear);
    AddFrontLight(0.5f);
    AddMesh(Box(Vec3(2.0f)), Colored(kRed));
    Frame();
    const engine::Texture picture = renderer().ReadPixels(*target);
    // Ambient 0.2 plus the light's 0.5 falling square on the face.
    EXPECT_TRUE(Near(PixelAt(picture, 0.5f, 0.5f), Vec4(Vec3(kRed) * 0.7f, 1.0f)));
    EXPECT_TRUE(Near(PixelAt(picture, 0.0f, 0.0f), kClear));
    EXPECT_TRUE(Near(PixelAt(picture, 1.0f, 1.0f), kClear));
}

// A double-sided material's faces are drawn from both sides and lit on the side the camera sees,
// whichever way the mesh winds its triangles and points its normals.
TEST_F(RenderSceneTest, DoubleSidedPlaneIsLitOnTheSideTheCameraSeesWhateverItsWindingAndNormals) {
    struct Case {
        const char* name;
        bool reverseWinding;
        float normalZ;
    };
    for (const Case& c : {Case{"towards the camera", false, -1.0f}, Case{"away", false, 1.0f},
                          Case{"reversed winding", true, 1.0f}}) {
        SCOPED_TRACE(c.name);
        auto plane = std::make_shared<engine::Mesh>();
        plane->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
        plane->normals.assign(4, Vec3(0.0f, 0.0f, c.normalZ));
        plane->SetTriangles(c.reverseWinding ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}
                                             : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3},
                            0);
        engine::MaterialPtr material = Colored(kRed);
        material->doubleSided = true;
        engine::GameObject* object = AddMesh(plane, material);
        engine::Camera* camera = AddCamera(target, kClear);
        engine::Light* light = AddFrontLight(0.5f);
        Frame();
        EXPECT_TRUE(Near(Centre(), Vec4(Vec3(kRed) * 0.7f, 1.0f)));
        engine::DestroyImmediate(object);
        engine::DestroyImmediate(&camera->gameObject());
        engine::DestroyImmediate(&light->gameObject());
    }
}

// Closed shapes skip their back faces: a piece shows only where its triangles wind clockwise
// toward the camera, unless something says it must show both sides.
TEST_F(RenderSceneTest, OneSidedPiecesDrawOnlyTheFacesWoundTowardTheCamera) {
    struct Case {
        const char* name;
        bool towardCamera;
        bool shown;
        Vec3 scale = Vec3(1.0f);
        bool doubleSided = false;
        ShaderKind shader = ShaderKind::Lit;
        bool normals = true;
        bool open = false;
    };
    const Case cases[] = {
        {"wound toward the camera", true, true},
        {"wound away", false, false},
        // A mirror turns the winding on screen round; the side the normals call outside is
        // still what shows.
        {"wound toward, mirrored across X: still facing the camera", true, true,
         Vec3(-1.0f, 1.0f, 1.0f)},
        {"wound away, mirrored across Z: now facing the camera", false, true,
         Vec3(1.0f, 1.0f, -1.0f)},
        {"wound away, double-sided", false, true, Vec3(1.0f), true},
        {"wound away, a sprite", false, true, Vec3(1.0f), false, ShaderKind::Sprite},
        {"wound away, dissolving", false, true, Vec3(1.0f), false, ShaderKind::Dissolve},
        {"wound away, no normals to tell its outside", false, true, Vec3(1.0f), false,
         ShaderKind::Lit, false},
        {"wound away, an open mesh", false, true, Vec3(1.0f), false, ShaderKind::Lit, true, true},
    };
    AddCamera(target, kClear);
    AddFrontLight(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plane = std::make_shared<engine::Mesh>();
        plane->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
        if (c.normals) plane->normals.assign(4, Vec3(0.0f, 0.0f, c.towardCamera ? -1.0f : 1.0f));
        plane->open = c.open;
        // cross(b - a, c - a) of 0, 1, 2 points along +Z, away from the camera.
        plane->SetTriangles(c.towardCamera ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}
                                           : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3},
                            0);
        engine::MaterialPtr material = Colored(kRed, c.shader);
        material->doubleSided = c.doubleSided;
        if (c.shader == ShaderKind::Dissolve) material->SetFloat("_Distance", 30.0f);
        engine::GameObject* object = AddMesh(plane, material);
        object->transform().setLocalScale(c.scale);
        Frame();
        EXPECT_EQ(!Near(Centre(), kClear), c.shown);
        engine::DestroyImmediate(object);
    }
}

// Meshes wholly outside the view are left out before drawing; one reaching into it from any
// side, or wrapped round the camera, is still drawn and shows where it reaches.
TEST_F(RenderSceneTest, OnlyMeshesWhoseBoxReachesTheViewAreDrawn) {
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 scale = Vec3(1.0f);
        bool drawn = false;
        Vec2 shownAt = Vec2(0.5f);  // where a drawn box shows
        bool doubleSided = false;
    };
    const Case cases[] = {
        {"ahead", Vec3(0.0f), Vec3(1.0f), true},
        {"behind the camera", Vec3(0.0f, 0.0f, -10.0f)},
        {"beside the view", Vec3(20.0f, 0.0f, 0.0f)},
        {"past the far plane", Vec3(0.0f, 0.0f, 1200.0f)},
        {"over the right edge", Vec3(3.6f, 0.0f, 0.0f), Vec3(1.0f), true, Vec2(0.97f, 0.5f)},
        {"stretched back into view", Vec3(8.0f, 0.0f, 0.0f), Vec3(10.0f, 1.0f, 1.0f), true},
        {"round the camera", Vec3(0.0f, 0.0f, -5.0f), Vec3(20.0f), true, Vec2(0.5f), true},
    };
    AddCamera(target, kClear);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MaterialPtr material = Colored(kRed, ShaderKind::Unlit);
        material->doubleSided = c.doubleSided;
        engine::GameObject* object = AddMesh(Box(Vec3(2.0f)), material, c.at);
        object->transform().setLocalScale(c.scale);
        Frame();
        EXPECT_EQ(renderer().lastFrame().meshDraws, c.drawn ? 1 : 0);
        if (c.drawn) {
            EXPECT_TRUE(
                Near(PixelAt(renderer().ReadPixels(*target), c.shownAt.x, c.shownAt.y), kRed));
        }
        engine::DestroyImmediate(object);
    }
}

// An object with a lighter stand-in draws it only where its full mesh would show below the
// stand-in's share of the view; here the stand-in is told apart by its green vertex colour.
TEST_F(RenderSceneTest, TheLighterMeshIsDrawnWhereTheObjectShowsSmall) {
    const Vec4 kGreen{0.1f, 0.8f, 0.2f, 1.0f};
    auto lighter = Box(Vec3(8.0f));
    lighter->colors.assign(lighter->vertices.size(), kGreen);
    struct Case {
        const char* name;
        float belowScreenHeight;
        bool lighterSet;
        bool fullShown;
    };
    // An 8-unit box 50 units from the camera fills about 0.14 of its 60-degree view.
    const Case cases[] = {{"above the share", 0.1f, true, true},
                          {"below the share", 0.2f, true, false},
                          {"no lighter mesh", 0.2f, false, true}};
    AddCamera(target, kClear);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object =
            AddMesh(Box(Vec3(8.0f)), Colored(kRed, ShaderKind::Unlit), Vec3(0.0f, 0.0f, 45.0f));
        auto* lod = object->AddComponent<engine::MeshLod>();
        if (c.lighterSet) lod->lighterMesh = lighter;
        lod->belowScreenHeight = c.belowScreenHeight;
        Frame();
        // The material's red times the stand-in's green is a dark green, far from plain red.
        EXPECT_EQ(static_cast<bool>(Near(Centre(), kRed)), c.fullShown);
        engine::DestroyImmediate(object);
    }
}

TEST_F(RenderSceneTest, CameraDrawsOnlyTheLayersItsMaskSees) {
    struct Case {
        std::uint32_t mask;
        bool seen;
    };
    engine::Camera* camera = AddCamera(target, kClear);
    AddMesh(Box(Vec3(2.0f)), Colored(kRed, ShaderKind::Unlit), Vec3(0.0f), 8);
    for (const Case& c :
         {Case{0xFFFFFFFFu, true}, Case{~(1u << 8), false}, Case{1u << 8, true}, Case{1u, false}}) {
        SCOPED_TRACE(c.mask);
        camera->cullingMask = c.mask;
        Frame();
        EXPECT_TRUE(Near(Centre(), c.seen ? kRed : kClear));
    }
}

// Two cameras clear the same texture: the one drawn last shows.
TEST_F(RenderSceneTest, CamerasDrawInDepthOrderWithTiesInCreationOrder) {
    const Vec4 kFirstMade{1, 0, 0, 1}, kSecondMade{0, 1, 0, 1};
    engine::Camera* first = AddCamera(target, kFirstMade);
    engine::Camera* second = AddCamera(target, kSecondMade);
    struct Case {
        float firstDepth, secondDepth;
        Vec4 shown;
    };
    for (const Case& c : {Case{1, 0, kFirstMade}, Case{-1, 0, kSecondMade}, Case{0, 0, kSecondMade},
                          Case{5, -5, kFirstMade}}) {
        SCOPED_TRACE(testing::Message() << c.firstDepth << " vs " << c.secondDepth);
        first->depth = c.firstDepth;
        second->depth = c.secondDepth;
        Frame();
        EXPECT_TRUE(Near(Centre(), c.shown));
    }
    EXPECT_EQ(renderer().lastFrame().cameras, 2);
}

// Opaque pieces are drawn near to far for speed; the picture must not depend on it: the nearer
// piece shows whichever was made first, and pieces at one distance keep their making order.
TEST_F(RenderSceneTest, NearerOpaquePieceShowsWhicheverOrderThePiecesWereMade) {
    const Vec4 kFirstMade{1, 0, 0, 1}, kSecondMade{0, 1, 0, 1};
    struct Case {
        float firstZ, secondZ;
        Vec4 shown;
    };
    AddCamera(target, kClear);
    for (const Case& c : {Case{-1, 0, kFirstMade}, Case{0, -1, kSecondMade},
                          Case{0, 0, kSecondMade}, Case{1, 2, kFirstMade}}) {
        SCOPED_TRACE(testing::Message() << c.firstZ << " vs " << c.secondZ);
        engine::GameObject* first =
            AddMesh(Box(Vec3(2.0f)), Colored(kFirstMade, ShaderKind::Unlit), Vec3(0, 0, c.firstZ));
        engine::GameObject* second = AddMesh(
            Box(Vec3(2.0f)), Colored(kSecondMade, ShaderKind::Unlit), Vec3(0, 0, c.secondZ));
        Frame();
        EXPECT_TRUE(Near(Centre(), c.shown));
        engine::DestroyImmediate(first);
        engine::DestroyImmediate(second);
    }
}

// Lit pieces take their texture coordinates by another road than unlit ones; both must find the
// same texel in each corner of a face, the lit one only darker by its light.
TEST_F(RenderSceneTest, LitAndUnlitPiecesSampleTheSameTexelsOfTheirTexture) {
    AddCamera(target, kClear);
    AddFrontLight(0.5f);
    auto texture = std::make_shared<engine::Texture>(2, 2);
    texture->linearFilter = false;
    const Vec4 texels[4] = {
        {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.9f, 0.1f, 1}, {0.1f, 0.1f, 0.9f, 1}, {0.9f, 0.9f, 0.1f, 1}};
    for (int i = 0; i < 4; ++i) texture->SetPixel(i % 2, i / 2, texels[i]);
    auto unlit = Colored(Vec4(1.0f), ShaderKind::Unlit);
    auto lit = Colored(Vec4(1.0f), ShaderKind::Lit);
    unlit->setMainTexture(texture);
    lit->setMainTexture(texture);
    engine::GameObject* box = AddMesh(Box(Vec3(2.0f)), unlit);
    const Vec2 corners[4] = {{0.4f, 0.4f}, {0.6f, 0.4f}, {0.4f, 0.6f}, {0.6f, 0.6f}};
    Frame();
    const engine::Texture plain = renderer().ReadPixels(*target);
    box->GetComponent<engine::MeshRenderer>()->setSharedMaterial(lit);
    Frame();
    const engine::Texture shaded = renderer().ReadPixels(*target);
    std::set<std::array<float, 3>> seen;
    for (Vec2 c : corners) {
        const Vec4 want = PixelAt(plain, c.x, c.y);
        seen.insert({want.r, want.g, want.b});
        // Ambient 0.2 plus the light's 0.5 falling square on the face.
        EXPECT_TRUE(Near(PixelAt(shaded, c.x, c.y), Vec4(Vec3(want) * 0.7f, 1.0f)))
            << "at " << c.x << ", " << c.y;
    }
    EXPECT_EQ(seen.size(), 4u) << "each corner shows a texel of its own";
}

// A bar longer along X reveals from its left end: 0 shows nothing, 30 all of it.
TEST_F(RenderSceneTest, DissolveRevealsThePieceAlongItsLongestAxis) {
    AddCamera(target, kClear);
    AddFrontLight(0.8f);
    auto material = Colored(kRed, ShaderKind::Dissolve);
    AddMesh(Box(Vec3(4.0f, 1.0f, 1.0f)), material);
    const Vec4 lit(Vec3(kRed), 1.0f);
    struct Case {
        float distance;
        bool left, right;
    };
    for (const Case& c : {Case{0, false, false}, Case{15, true, false}, Case{30, true, true},
                          Case{45, true, true}, Case{-3, false, false}}) {
        SCOPED_TRACE(c.distance);
        material->SetFloat("_Distance", c.distance);
        Frame();
        const engine::Texture picture = renderer().ReadPixels(*target);
        // The bar spans about the middle 60% of the picture across.
        EXPECT_TRUE(Near(PixelAt(picture, 0.3f, 0.5f), c.left ? lit : kClear));
        EXPECT_TRUE(Near(PixelAt(picture, 0.7f, 0.5f), c.right ? lit : kClear));
    }
}

// Reads its camera's picture when told the camera has drawn.
class PostRenderProbe : public engine::Behaviour {
  public:
    engine::RenderSystem* renderer = nullptr;
    std::vector<Vec4> seen;
    void OnPostRender() override {
        const auto* camera = gameObject().GetComponent<engine::Camera>();
        seen.push_back(camera ? PixelAt(renderer->ReadPixels(*camera->targetTexture), 0.5f, 0.5f)
                              : Vec4(-1.0f));
    }
};

TEST_F(RenderSceneTest, PostRenderFollowsEachCameraOnItsOwnObjectOnly) {
    engine::Camera* first = AddCamera(target, kClear, 0.0f);
    AddMesh(Box(Vec3(2.0f)), Colored(kRed, ShaderKind::Unlit));
    auto* probe = first->gameObject().AddComponent<PostRenderProbe>();
    probe->renderer = &renderer();
    // A later camera drawing into the same texture must not have drawn yet.
    AddCamera(target, Vec4(0, 1, 0, 1), 1.0f)->cullingMask = 0;
    auto* bystander = engine::GameObject::Create("bystander")->AddComponent<PostRenderProbe>();
    Frame();
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_TRUE(Near(probe->seen[0], kRed));
    EXPECT_TRUE(bystander->seen.empty());
    probe->setEnabled(false);
    Frame();
    EXPECT_EQ(probe->seen.size(), 1u);
}

TEST_F(RenderSceneTest, SubMeshWithoutAMaterialShowsTheMissingColour) {
    engine::Light::ambientColor = Vec4(1.0f);  // every lit colour at full strength
    AddCamera(target, kClear);
    auto mesh = Box(Vec3(2.0f));
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(mesh->GetTriangles(0), 1);
    mesh->SetTriangles({}, 0);
    AddMesh(mesh, Colored(kRed, ShaderKind::Unlit));  // one material for two sub-meshes
    Frame();
    const Vec4 shown = Centre();
    EXPECT_GT(shown.r, 0.8f);
    EXPECT_GT(shown.b, 0.8f);
    EXPECT_LT(shown.g, 0.3f);
}

TEST_F(RenderSceneTest, EditsAfterTheFirstFrameShowOnceMarked) {
    AddCamera(target, kClear);
    auto texture = std::make_shared<engine::Texture>(2, 2, Vec4(1, 0, 0, 1));
    auto material = Colored(Vec4(1.0f), ShaderKind::Unlit);
    material->setMainTexture(texture);
    auto mesh = Box(Vec3(2.0f));
    AddMesh(mesh, material);
    Frame();
    ASSERT_TRUE(Near(Centre(), Vec4(1, 0, 0, 1)));

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Vec4(0, 0, 1, 1));
    texture->MarkChanged();
    Frame();
    EXPECT_TRUE(Near(Centre(), Vec4(0, 0, 1, 1)));

    for (Vec3& v : mesh->vertices) v += Vec3(50.0f, 0.0f, 0.0f);
    mesh->MarkChanged();
    Frame();
    EXPECT_TRUE(Near(Centre(), kClear));
}

// A rope whose ends keep still is drawn from the copy already on the GPU; moving an end sends
// its new shape once.
TEST_F(RenderSceneTest, ARopeAtRestIsUploadedOnlyWhenItsShapeChanges) {
    AddCamera(target, kClear);
    engine::GameObject* start = engine::GameObject::Create("start");
    start->transform().setPosition(Vec3(0.0f, -1.0f, 0.0f));
    engine::GameObject* end = engine::GameObject::Create("end");
    end->transform().setPosition(Vec3(0.0f, 1.5f, 0.0f));
    engine::Rope* rope = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("rope");
        rope = object->AddComponent<engine::Rope>();
        rope->startAnchor = &start->transform();
        rope->endAnchor = &end->transform();
        rope->radius = 0.3f;
        object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(Colored(kRed));
    }
    Frame();
    EXPECT_EQ(renderer().lastFrame().meshUploads, 1);
    EXPECT_FALSE(Near(Centre(), kClear));
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(renderer().lastFrame().meshUploads, 0) << "frame " << i;
    }
    start->transform().setPosition(Vec3(0.0f, 0.5f, 0.0f));
    Frame();
    EXPECT_EQ(renderer().lastFrame().meshUploads, 1);
    EXPECT_TRUE(Near(Centre(), kClear)) << "the rope's old shape is still drawn";
    Frame();
    EXPECT_EQ(renderer().lastFrame().meshUploads, 0);
}

TEST_F(RenderSceneTest, GpuCopiesGoWhenTheirMeshesAndTexturesAreGone) {
    AddCamera(target, kClear);
    auto material = Colored(kRed, ShaderKind::Unlit);
    material->setMainTexture(std::make_shared<engine::Texture>(4, 4));
    engine::GameObject* a = AddMesh(Box(Vec3(1.0f)), material);
    AddMesh(Box(Vec3(1.0f)), Colored(kRed), Vec3(1.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_EQ(renderer().lastFrame().meshesOnGpu, 2);
    EXPECT_EQ(renderer().lastFrame().texturesOnGpu, 1);

    engine::Destroy(a);
    material.reset();
    Frame(2);  // destroyed at the end of one frame, swept at the start of the next
    EXPECT_EQ(renderer().lastFrame().meshesOnGpu, 1);
    EXPECT_EQ(renderer().lastFrame().texturesOnGpu, 0);
}

}  // namespace
}  // namespace render_test
