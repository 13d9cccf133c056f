// Templates: Instantiate builds a fresh copy, posed as asked, and wakes it once it is wired.
#include "engine/prefab.h"

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Quat;
using engine::Vec3;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Bead : public engine::Behaviour {
  public:
    int colour = 0;
    engine::Ref<GameObject> hole;
    // Starts at -1, which differs from both the default colour 0 and the wired 3, so a test can
    // tell an Awake that never ran from one that ran too early.
    int colourInAwake = -1;
    bool holeInAwake = false;
    bool parentedInAwake = false;
    // Copies what is visible at this moment, because the fields themselves are wired later on
    // anyway and would look right afterwards.
    void Awake() override {
        colourInAwake = colour;
        holeInAwake = static_cast<bool>(hole);
        parentedInAwake = transform().parent() != nullptr;
    }
};

// A bead with a child hole, turned and scaled by the template.
Prefab BeadPrefab() {
    // The quarter turn and the half scale are easy to tell from the identity pose, so a template
    // pose that is lost shows up in the tests.
    Prefab prefab;
    prefab.name = "bead";
    prefab.rotation = engine::Euler(0, 0, 90);
    prefab.scale = Vec3{0.5f};
    prefab.build = [] {
        GameObject* bead = GameObject::Create("bead");
        GameObject* hole = GameObject::Create("hole", &bead->transform());
        hole->transform().setLocalPosition({0, 1, 0});
        // The fields are set after AddComponent returns, so Awake has to wait until build is done
        // for it to see them.
        auto* b = bead->AddComponent<Bead>();
        b->colour = 3;
        b->hole = hole;
        return bead;
    };
    return prefab;
}

class PrefabTest : public EngineTest {
  protected:
    void SetUp() override {
        // The parent is both moved and turned, so mixing up local and world space gives a
        // different pose.
        string = &GameObject::Create("string")->transform();
        string->setPosition({10, 0, 0});
        string->setEulerAngles({0, 90, 0});
    }
    engine::Transform* string = nullptr;
};

TEST_F(PrefabTest, WorldPoseIsKeptUnderTheParent) {
    const Quat rotation = engine::Euler(30, 0, 0);
    GameObject* copy = engine::Instantiate(BeadPrefab(), {1, 2, 3}, rotation, string);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->transform().parent(), string);
    ExpectNear(copy->transform().position(), {1, 2, 3});
    // The rotation passed in replaces the template's quarter turn and holds in world space,
    // whatever the parent's turn. The scale still comes from the template.
    ExpectNear(copy->transform().forward(), rotation * engine::kForward);
    ExpectNear(copy->transform().lossyScale(), Vec3{0.5f});
}

TEST_F(PrefabTest, WithoutAPoseTheTemplatePoseIsLocalToTheParent) {
    GameObject* copy = engine::Instantiate(BeadPrefab(), string);
    ASSERT_NE(copy, nullptr);

    ExpectNear(copy->transform().localPosition(), {0, 0, 0});
    ExpectNear(copy->transform().position(), {10, 0, 0});
    ExpectNear(copy->transform().localScale(), Vec3{0.5f});
    // The template's 90 degrees about Z take up to the negative right axis, and the parent's 90
    // degrees about Y are then applied on top. Swapping the two would give another direction.
    ExpectNear(copy->transform().up(), engine::Euler(0, 90, 0) * -engine::kRight);
}

TEST_F(PrefabTest, AwakeSeesTheWiredFieldsAndTheFinalParent) {
    Bead* bead =
        engine::Instantiate(BeadPrefab(), {}, engine::Identity(), string)->GetComponent<Bead>();
    EXPECT_EQ(bead->colourInAwake, 3);
    EXPECT_TRUE(bead->holeInAwake);
    EXPECT_TRUE(bead->parentedInAwake);
}

// Each Instantiate runs build again, so changing one copy leaves the other's colour at 3, and each
// has its own hole.
TEST_F(PrefabTest, EachCopyIsFresh) {
    const Prefab prefab = BeadPrefab();
    GameObject* a = engine::Instantiate(prefab);
    GameObject* b = engine::Instantiate(prefab);
    a->GetComponent<Bead>()->colour = 7;
    EXPECT_NE(a, b);
    EXPECT_EQ(b->GetComponent<Bead>()->colour, 3);
    EXPECT_NE(a->transform().GetChild(0), b->transform().GetChild(0));
}

// With no build function there is nothing to create; both ways of calling must return null instead
// of calling an empty function.
TEST_F(PrefabTest, EmptyTemplateGivesNothing) {
    EXPECT_EQ(engine::Instantiate(Prefab{}, string), nullptr);
    EXPECT_EQ(engine::Instantiate(Prefab{}, {}, engine::Identity()), nullptr);
}

}  // namespace
}  // namespace engine_test
