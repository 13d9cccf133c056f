// The typing mode's world: the backdrop, the pearl thread standing on its stopper with its twenty
// fixed children (stopper, caps, tassel beads, the eight letter slots, the entry, the snap point,
// the pearl counter and the pinning zone), the drag plane, the pearl scroll with its six textured
// pearls, the mirrored pearls shown in the typing step, and the effects and sounds.
#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"
#include "engine/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/stop_insatanciating_pearls.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_typing_names.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

using content::Hex;
namespace names = crafting_names;

constexpr float kPearlSize = 0.8f;
constexpr float kSlotStep = 0.85f;
constexpr float kFirstSlotY = 3.6f;  // slot 1, at the top; the word reads downwards
constexpr float kSnapY = 7.6f;
const Vec4 kGold = Hex(0xF4C95D);
// Where the thread stands in the typing step: nearer the camera, its letter slots above the
// keyboard and below the top bar.
const Vec3 kTypingWordAt{-2.4f, 0.35f, -20.0f};

GameObject* Trigger(std::string name, Transform* parent, Vec3 at, Vec3 size,
                    std::string tag = "Untagged") {
    GameObject* zone = Group(std::move(name), parent, at);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    zone->tag = std::move(tag);
    return zone;
}

engine::ParticleSystem* Burst(std::string name, Transform* parent, Vec3 at, Vec4 color,
                              float size = 0.4f) {
    return Sparkles(std::move(name), parent, at, color, size)
        ->GetComponent<engine::ParticleSystem>();
}

// Six looks of pearl, a texture each, painted on the white pearl.
engine::TexturePtr PearlTexture(int i) {
    return content::Cache().Texture("typing/pearl" + std::to_string(i), [i] {
        switch (i) {
            case 0:
                return content::MakeGradient(Hex(0xFFFFFF), Hex(0xF6D6E8));
            case 1:
                return content::MakeStripes(Hex(0xFF8FB1), Hex(0xFFF0F5), 6, 64);
            case 2:
                return content::MakeGradient(Hex(0xB5E8FF), Hex(0x5AA9E6));
            case 3:
                return content::MakeChecker(Hex(0xC3F0CA), Hex(0x7BD389), 4, 64);
            case 4:
                return content::MakeGradient(Hex(0xFFF3B0), Hex(0xF4A259));
            default:
                return content::MakeStripes(Hex(0xCDB4DB), Hex(0x9D4EDD), 4, 64);
        }
    });
}

engine::MaterialPtr PearlLook(int i) {
    auto material = std::make_shared<engine::Material>("Pearl" + std::to_string(i + 1));
    material->setMainTexture(PearlTexture(i));
    return material;
}

GameObject* Bead(std::string name, Transform* thread, float y, float size, Vec4 color) {
    return Part(std::move(name), thread, UnitSphere(), Paint(color), Vec3(0.0f, y, 0.0f),
                Vec3(size));
}

// Children 0 to 7: the stopper the pearls rest on, the top cap and six tassel beads.
void BuildFixedEnds(Transform* thread) {
    GameObject* stopper = Part("Stopper", thread, UnitCylinder(), Paint(kGold),
                               Vec3(0.0f, -6.5f, 0.0f), Vec3(1.1f, 0.3f, 1.1f));
    stopper->AddComponent<engine::BoxCollider>()->setSize(Vec3(1.0f));
    Bead("TopCap", thread, 8.1f, 0.5f, kGold);
    for (int i = 0; i < 3; ++i)
        Bead("TopTassel" + std::to_string(i + 1), thread, 8.45f + 0.3f * float(i), 0.28f, kGold);
    for (int i = 0; i < 3; ++i)
        Bead("BottomTassel" + std::to_string(i + 1), thread, -6.9f - 0.3f * float(i), 0.28f, kGold);
}

// Children 8 to 15: the letter slots, hidden until a key types into them, each with its effect.
void BuildLetterSlots(TypingSet& set, Transform* thread, Transform* effects) {
    for (int k = 0; k < KeyboardPrinting::kSlots; ++k) {
        const float y = kFirstSlotY - kSlotStep * static_cast<float>(k);
        GameObject* slot = Hidden(Part("LetterSlot" + std::to_string(k + 1), thread, UnitBox(),
                                       Paint(Vec4(1.0f)), Vec3(0.0f, y, 0.0f), Vec3(kPearlSize)));
        set.keys->printableBeads[k] = slot;
        set.keys->effect[k] = Burst("LetterEffect" + std::to_string(k + 1), effects,
                                    kPearlThreadAt + Vec3(0.0f, y, -1.0f), kGold);
    }
}

// Children 16 to 19: where a dragged pearl reaches the thread, where it is put on, the counter it
// slides through on its way down and the zone that pins the pearls for the typing step.
void BuildThreadVolumes(TypingSet& set, Transform* thread) {
    Trigger(names::kThreadEntry, thread, Vec3(0.0f, 8.2f, 0.0f), Vec3(2.4f, 1.6f, 2.0f),
            "InstantiateCube");
    set.snapPosition = Group("SnapPosition", thread, Vec3(0.0f, kSnapY, 0.0f));
    auto* counter = Trigger("PearlCounter", thread, Vec3(0.0f, -2.6f, 0.0f), Vec3(1.0f, 0.5f, 1.0f))
                        ->AddComponent<StopInsatanciatingPearls>();
    counter->thread = set.thread;
    set.counter = counter;
    Trigger("PinPearls", thread, Vec3(0.0f, -4.75f, 0.0f), Vec3(1.2f, 3.4f, 1.2f))
        ->AddComponent<KenimaticBeads>();
}

// A halo that glows round the thread when it arrives in the typing step, where the thread comes
// forward above the keyboard so the word can be read as it is typed.
void AddArrivalGlow(const Directors& d, GameObject* carrier) {
    GameObject* glow = Part("ArrivalGlow", &carrier->transform(), UnitTorus(), Paint(kGold),
                            Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f), Vec3(90.0f, 0.0f, 0.0f));
    engine::AnimationClip clip;
    clip.name = "Arrive";
    clip.length = 0.8f;
    clip.tracks.push_back(engine::TransformTrack{
        &glow->transform(), {}, {}, {{0.0f, Vec3(0.0f)}, {0.4f, Vec3(4.0f)}, {0.8f, Vec3(0.0f)}}});
    clip.tracks.push_back(
        engine::TransformTrack{{}, {{0.0f, kPearlThreadAt}, {0.8f, kTypingWordAt}}, {}, {}});
    auto* animator = carrier->AddComponent<engine::Animator>();
    animator->AddState("Arrive", std::move(clip));
    animator->SetDefaultState("Arrive");
    animator->setEnabled(false);
    d.typing.manager->pearlCombinedThreadParent = carrier;
}

void BuildPearlThread(const Directors& d, TypingSet& set, Transform* root, Transform* effects) {
    GameObject* carrier = Group("PearlCombinedThreadParent", root, kPearlThreadAt);
    // The cord is the thread's own mesh, so its children keep their own sizes.
    GameObject* thread =
        Part(names::kPearlThread, &carrier->transform(), content::MakeCylinder(0.06f, 16.0f),
             Paint(Hex(0xF7F1E3)), Vec3(0.0f));
    thread->AddComponent<engine::MeshCollider>()->setEnabled(false);
    set.thread = thread;
    Transform* t = &thread->transform();
    BuildFixedEnds(t);
    BuildLetterSlots(set, t, effects);
    BuildThreadVolumes(set, t);
    Gameplay4Manager& m = *d.typing.manager;
    m.thread = thread;
    for (int i = 0; i < 4; ++i)
        m.otherSidePearl[i] = Hidden(
            Part("OtherSidePearl" + std::to_string(i + 1), &carrier->transform(), UnitSphere(),
                 PearlLook(0), Vec3(0.0f, 4.3f + kSlotStep * float(i), 0.0f), Vec3(kPearlSize)));
    AddArrivalGlow(d, carrier);
}

// The scroll of pearls on the right; slot k's pearl shows its look and is what the slot hands out.
void BuildPearlScroll(TypingSet& set, Transform* root) {
    Part("PearlScroll", root, UnitBox(), Paint(Hex(0xFFF4E0)), Vec3(5.5f, 0.5f, 1.2f),
         Vec3(3.0f, 18.5f, 0.4f));
    for (int k = 0; k < kPearlSlots; ++k) {
        const Vec3 at(5.5f, 8.0f - 3.0f * static_cast<float>(k), -0.6f);
        set.slotAt[k] = at;
        set.scrollPearls[k] = Part("ScrollPearl" + std::to_string(k + 1), root, UnitSphere(),
                                   PearlLook(k), at, Vec3(1.8f));
    }
}

void BuildEffectsAndSounds(const Directors& d, Transform* root) {
    Gameplay4Manager& m = *d.typing.manager;
    m.otherSideParticle =
        Burst("OtherSideParticle", root, kPearlThreadAt + Vec3(0, 5.5f, -1), kGold);
    m.voilaSound = Sound("VoilaSound", root, content::SoundId::Voila);
}

}  // namespace

// A pearl as the scroll hands it out: a ball sliding only up and down the thread, falling once it
// is put on, a "Beads" pearl that can be tapped off.
engine::Prefab PearlTemplate() {
    engine::Prefab prefab;
    prefab.name = "Pearl";
    prefab.build = [] {
        GameObject* pearl =
            Part("Pearl", nullptr, UnitSphere(), PearlLook(0), Vec3(0.0f), Vec3(kPearlSize));
        pearl->tag = "Beads";
        pearl->setLayer(kTypingPearlLayer);
        pearl->AddComponent<engine::SphereCollider>()->setRadius(0.5f);
        auto* body = pearl->AddComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setConstraints(engine::FreezePositionX | engine::FreezePositionZ |
                             engine::FreezeRotation);
        pearl->AddComponent<InstantiatedPropProperty>();
        return pearl;
    };
    prefab.scale = Vec3(kPearlSize);
    return prefab;
}

void BuildTypingSet(const Directors& d, TypingSet& set) {
    Transform* root = &d.typing.root->transform();
    GameObject* step = Group("PearlStep", root);
    GameObject* effects = Group("TypingEffects", root);
    d.typing.manager->pearlStep = step;
    const std::string wall = "typing/wall";
    Part("TypingWall", root, content::MakeQuad(70.0f, 70.0f),
         Pattern(wall, [] { return content::MakeGradient(Hex(0xFFE3EC), Hex(0xE8F6EF)); }),
         Vec3(0.0f, -1.0f, 30.0f));
    GameObject* plane = Trigger("PearlDragPlane", root, Vec3(0.0f), Vec3(40.0f, 40.0f, 0.1f));
    plane->setLayer(kTypingDragLayer);
    BuildPearlThread(d, set, root, &effects->transform());
    BuildPearlScroll(set, &step->transform());
    BuildEffectsAndSounds(d, &effects->transform());
    set.entryEffect = Burst("EntryEffect", &effects->transform(),
                            kPearlThreadAt + Vec3(0.0f, 8.2f, -1.0f), kGold);
}

}  // namespace scenes::crafting
