// A wooden rocking doll on the counter beside the till: each tap of its STEP button shifts its
// weight onto the other foot, and it keeps leaning over that foot until the next tap, so quick
// taps make it rock from foot to foot.
#include "content/palette.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_names.h"
#include "scenes/shop_parts.h"
#include "shared/player_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;
using content::Hex;

// On the counter's right-hand end as the customer view frames it; the doll faces the camera.
const Vec3 kToySpot{-3.4f, 0.0f, 0.4f};
// Its feet, half a unit either side; its own right foot is the one on the screen's left.
constexpr float kFootX = 0.32f;

void BuildDoll(Transform* body) {
    Part("Legs", body, UnitCylinder(), Paint(Hex(0xA3B1F5)), Vec3(0.0f, 0.35f, 0.0f),
         Vec3(0.55f, 0.5f, 0.4f));
    Part("Dress", body, UnitCylinder(), Paint(Hex(0xFF8FAB)), Vec3(0.0f, 0.85f, 0.0f),
         Vec3(0.75f, 0.6f, 0.6f));
    Part("Head", body, UnitSphere(), Paint(Hex(0xF6D5B8)), Vec3(0.0f, 1.45f, 0.0f), Vec3(0.6f));
    Part("Hair", body, UnitSphere(), Paint(Hex(0x6B4226)), Vec3(0.0f, 1.58f, -0.06f),
         Vec3(0.64f, 0.45f, 0.6f));
    for (const float x : {-kFootX, kFootX})
        Part("Foot", body, UnitSphere(), Paint(Hex(0x5C4B51)), Vec3(x, 0.08f, 0.08f),
             Vec3(0.3f, 0.16f, 0.4f));
}

}  // namespace

void BuildWalkingToy(Transform* counterTop, Transform* customerUi) {
    GameObject* stand = Group("WalkingToy", counterTop, kToySpot);
    Transform* s = &stand->transform();
    GameObject* right = Group("ToyRightFoot", s, Vec3(kFootX, 0.0f, 0.0f));
    GameObject* left = Group("ToyLeftFoot", s, Vec3(-kFootX, 0.0f, 0.0f));
    GameObject* body = Group("ToyBody", s);
    BuildDoll(&body->transform());
    auto* walker = body->AddComponent<PlayerManager>();
    walker->mainP = stand;
    walker->RightP1 = right;
    walker->LeftP1 = left;
    // Below the doll, over the counter's edge, where a thumb finds it in the customer view.
    MakeButton(shop_names::kToyStepButton, customerUi,
               {Vec2(1.0f, 0.0f), Vec2(-70.0f, 232.0f), Vec2(84.0f, 56.0f)}, "\U0001F463 STEP",
               pal::kButtonAlt, Call(walker, &PlayerManager::onButtonClick), 20);
}

}  // namespace scenes::shop
