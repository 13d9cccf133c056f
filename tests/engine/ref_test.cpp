// Weak handles: a Ref reads as empty once its target is gone, and a reused slot never brings an old
// handle back to life.
#include "engine/ref.h"

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Ref;

// Adds nothing of its own; it gives the tests a component to point at.
class Marker : public engine::Behaviour {};

// Destroys its target during Update and records whether the target was still there afterwards.
class Destroyer : public engine::Behaviour {
  public:
    Ref<GameObject> target;
    bool readInUpdate = false;
    bool readInLateUpdate = false;
    void Update() override {
        // Destroy only schedules the removal, so the target still reads as present right after
        // this call and again in LateUpdate of the same frame.
        engine::Destroy(target.get());
        readInUpdate = static_cast<bool>(target);
    }
    void LateUpdate() override { readInLateUpdate = static_cast<bool>(target); }
};

using RefTest = EngineTest;

TEST_F(RefTest, DestroyEmptiesRefsAtTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("victim");
    Ref<GameObject> object = victim;
    Ref<Marker> component = victim->AddComponent<Marker>();
    Ref<engine::Transform> transform = &victim->transform();
    // The destroyer sits on an object of its own, so its recorded flags can still be read after
    // the victim is gone.
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    destroyer->target = victim;

    Step();

    EXPECT_TRUE(destroyer->readInUpdate);
    EXPECT_TRUE(destroyer->readInLateUpdate);
    // The Refs to the component and the transform empty together with the object, though only the
    // object was passed to Destroy.
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_EQ(object.get(), nullptr);
}

TEST_F(RefTest, DestroyImmediateEmptiesRefsAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Marker> childComponent = child->AddComponent<Marker>();

    // Takes the child and its component along with the parent, and the Refs are checked without a
    // Step in between.
    engine::DestroyImmediate(parent);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childComponent);
}

TEST_F(RefTest, ReusedSlotDoesNotResurrectAnOldRef) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old = first;
    // Read while the object still exists; it could not be asked afterwards.
    const auto slot = first->SlotIndex();
    engine::DestroyImmediate(first);

    GameObject* second = GameObject::Create("second");
    // An assertion that stops the test, because without the same slot the checks below would pass
    // without proving anything.
    ASSERT_EQ(second->SlotIndex(), slot) << "the freed slot should be reused";
    Ref<GameObject> fresh = second;

    EXPECT_FALSE(old);
    EXPECT_EQ(fresh.get(), second);
    // Both handles name the same slot, so comparing slots alone would wrongly call them equal.
    EXPECT_FALSE(old == fresh);
}

TEST_F(RefTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("holder");
    Ref<Marker> marker = object->AddComponent<Marker>();
    // A Ref to a derived type converts to one of its base type and follows the same target, so
    // both must empty together.
    Ref<engine::Behaviour> asBehaviour = marker;
    ASSERT_EQ(asBehaviour.get(), marker.get());

    engine::Destroy(marker.get());
    Step();

    EXPECT_FALSE(marker);
    EXPECT_FALSE(asBehaviour);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(object));
}

TEST_F(RefTest, DestroyingATransformIsRefused) {
    GameObject* object = GameObject::Create("holder");
    Ref<engine::Transform> transform = &object->transform();

    // The Step gives the deferred request its chance to act before the immediate form is tried.
    // Both must leave the transform in place, since an object is expected to have one for as long
    // as it lives.
    engine::Destroy(transform.get());
    Step();
    engine::DestroyImmediate(transform.get());

    EXPECT_TRUE(transform);
    EXPECT_EQ(&object->transform(), transform.get());
}

// The two Refs pointed at different objects, but once both targets are gone they equal null, a
// default Ref and each other.
TEST_F(RefTest, StaleRefsCompareEqualToEmpty) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    engine::DestroyImmediate(a.get());
    engine::DestroyImmediate(b.get());

    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(a == Ref<GameObject>());
    EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace engine_test
