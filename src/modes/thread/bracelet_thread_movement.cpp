/*
 * Moves the thread holders by casting a ray from the pointer and checking the tag of what it hits.
 * While the button is held, DragHolder eases the grabbed outer holder and its mirror toward pos
 * and pos2. From the release on, SettleAfterRelease gives both their resting places within a short
 * window. The thread flags carry the choice of holder from the drag to the release, and each grab
 * sets deltaTime to zero so that the window starts afresh.
 */
#include "modes/thread/bracelet_thread_movement.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/physics/box_collider.h"
#include "engine/time.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/thread_objects.h"
#include "platform/device.h"
#include "platform/services.h"

namespace {
void SetBoxEnabled(const engine::Ref<engine::GameObject>& box, bool enabled) {
    if (!box) return;
    if (auto* c = box->GetComponent<engine::BoxCollider>()) c->setEnabled(enabled);
}
engine::Vec3 Towards(const engine::Ref<engine::GameObject>& o, const engine::Vec3& to, float f) {
    return engine::Lerp(o->transform().position(), to, f);
}
}  // namespace

float BraceletThreadMovement::HalfWidthFor(std::string_view deviceModel) {
    // Any model name that does not start with "iPad" gets the narrower phone limit.
    return deviceModel.starts_with("iPad") ? kTabletHalfWidth : kPhoneHalfWidth;
}

void BraceletThreadMovement::Start() {
    identifier = platform::Services::Get().device->Model();
}

void BraceletThreadMovement::Update() {
    if (engine::Input::GetMouseButtonDown(0)) buttonDown = true;
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (released) buttonDown = false;
    // A press and release within one frame count as a release.
    if (buttonDown && !released)
        DragHolder();
    else
        SettleAfterRelease();
}

void BraceletThreadMovement::DragHolder() {
    // A press during the settle window can find these colliders still off, and the ray could not
    // hit the holders then.
    SetOuterCollidersEnabled(true);
    const auto hit = thread_mode::CastFromCamera(engine::Input::mousePosition(), mask, kReach);
    if (!hit) return;
    if (thread_mode::HitTagged(*hit, "G1ThreadHolderBox1")) {
        // Box 1 closes a fifth of the remaining distance per frame, box 3 only a tenth, so box 3
        // trails the finger more.
        GrabOuter(threadBox1.get(), threadBox3.get(), hit->point, 0.2f);
        thread1 = true;
    } else if (thread_mode::HitTagged(*hit, "G1ThreadHolderBox2")) {
        if (threadBox2) threadBox2->transform().setPosition({hit->point.x, hit->point.y, -3.0f});
        once = false;
        alreadyHolding = thread2 = true;
        deltaTime = 0.0f;
    } else if (thread_mode::HitTagged(*hit, "G1ThreadHolderBox3")) {
        GrabOuter(threadBox3.get(), threadBox1.get(), hit->point, 0.1f);
        thread3 = true;
    }
}

// The grabbed holder comes forward to depth -3 while its mirror goes back to 1: the threads cross.
void BraceletThreadMovement::GrabOuter(engine::GameObject* grabbed, engine::GameObject* mirror,
                                       const engine::Vec3& at, float factor) {
    thread_mode::Play(effect1);
    thread_mode::Play(effect2);
    const float halfWidth = HalfWidthFor(identifier);
    // With a hit at x = 11 on a phone, xPos becomes 9.4 and the mirror's target -9.4; on an iPad
    // both keep 11 and -11.
    xPos = std::clamp(at.x, -halfWidth, halfWidth);
    yPos = std::clamp(at.y, kLowestY, kHighestY);
    pos = {xPos, yPos, -3.0f};
    pos2 = {-xPos, yPos, 1.0f};
    if (grabbed) grabbed->transform().setPosition(Towards(grabbed, pos, factor));
    if (mirror) mirror->transform().setPosition(Towards(mirror, pos2, factor));
    once = false;
    alreadyHolding = true;
    deltaTime = 0.0f;
}

void BraceletThreadMovement::SettleAfterRelease() {
    startMeshChanging = Gameplay1Manager::get && Gameplay1Manager::get->startChangingMesh;
    if (!startMeshChanging) {
        thread_mode::Deactivate(effect1);
        thread_mode::Deactivate(effect2);
    }
    deltaTime += engine::Time::deltaTime();
    if (deltaTime < kSettleSeconds) {
        if (!once) {
            // With the holders' colliders off, the ray below can pass them and reach a
            // PlacementBox behind. The flag once limits this to the first call after a grab.
            SetAllCollidersEnabled(false);
            once = true;
        }
        const auto hit = thread_mode::CastFromCamera(engine::Input::mousePosition(), mask, kReach);
        if (hit && alreadyHolding) {
            // Over a PlacementBox both holders rest at the same depth, -1. Elsewhere they jump to
            // the drag's targets, which finishes the easing and keeps the threads crossed.
            if (thread_mode::HitTagged(*hit, "PlacementBox"))
                PlaceOuterHolders({xPos, yPos, -1.0f}, {-xPos, yPos, -1.0f});
            else
                PlaceOuterHolders(pos, pos2);
        }
        if (deltaTime > kCollidersBackAfter) SetOuterCollidersEnabled(true);
    }
    // Clearing the flags on each call means that holders are placed only in the first call after a
    // drag; later calls in the window find no holder chosen.
    thread1 = thread2 = thread3 = false;
}

void BraceletThreadMovement::PlaceOuterHolders(const engine::Vec3& grabbedAt,
                                               const engine::Vec3& mirrorAt) {
    // After a drag of the middle holder both pointers are null, so nothing moves.
    engine::GameObject* grabbed = thread1 ? threadBox1.get() : thread3 ? threadBox3.get() : nullptr;
    engine::GameObject* mirror = thread1 ? threadBox3.get() : thread3 ? threadBox1.get() : nullptr;
    if (grabbed) grabbed->transform().setPosition(grabbedAt);
    if (mirror) mirror->transform().setPosition(mirrorAt);
}

void BraceletThreadMovement::SetOuterCollidersEnabled(bool enabled) {
    for (const auto* box : {&threadBox1, &threadBox3, &threadBoxInside1, &threadBoxInside3})
        SetBoxEnabled(*box, enabled);
}

void BraceletThreadMovement::SetAllCollidersEnabled(bool enabled) {
    for (const auto* box : {&threadBox1, &threadBox2, &threadBox3, &threadBoxInside1,
                            &threadBoxInside2, &threadBoxInside3})
        SetBoxEnabled(*box, enabled);
}

engine::WireList BraceletThreadMovement::ExpectedWires() const {
    return {LOOMIQUE_WIRE(threadBox1),       LOOMIQUE_WIRE(threadBox2),
            LOOMIQUE_WIRE(threadBox3),       LOOMIQUE_WIRE(threadBoxInside1),
            LOOMIQUE_WIRE(threadBoxInside2), LOOMIQUE_WIRE(threadBoxInside3)};
}
