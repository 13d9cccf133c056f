/*
 * Builds the shop's scene objects and interface elements and returns them ready for the caller to
 * wire up. The 3D builders stack on one another, from an empty group to a part with mesh and
 * material to a box, and the interface ones go from a placed node to an image or text to a button.
 * Materials, meshes and pictures come from shared stores under text keys, so equal requests meet
 * in one resource and a change to a shared one shows wherever it is used. Patterns can have their
 * pictures prepared first, as long as both steps use the same key.
 */
#include "scenes/shop_kit.h"

#include <cstdio>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"
#include "engine/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "scenes/panel_picture_batch.h"
#include "shared/rotate_burst.h"
#include "shared/shine_ui.h"

namespace scenes::kit {
namespace {

// Colours are written to three decimals, so 0.5001 and 0.5004 both become 0.500 and share one
// entry. The kind is printed with an explicit length because a string_view need not end in a null.
// A text over 63 characters would be cut, so kinds must stay short for keys to stay distinct.
std::string ColorKey(std::string_view kind, Vec4 c) {
    char key[64];
    std::snprintf(key, sizeof key, "%.*s/%.3f,%.3f,%.3f,%.3f", static_cast<int>(kind.size()),
                  kind.data(), c.r, c.g, c.b, c.a);
    return key;
}

// Both colours are in the key, since the same fill with another border is another picture. The
// maker holds copies of them, so it does not depend on this call's arguments.
engine::SpritePtr RoundedSprite(Vec4 fill, Vec4 border) {
    const std::string key = ColorKey("ui/rounded", fill) + ColorKey("|", border);
    return PanelPictureBatch::Sprite(
        key, [fill, border] { return content::MakeRoundedRect(fill, border, 128, 30.0f, 5.0f); });
}

// A gentle up-and-down bob by scale, since an element's place comes from its anchors.
engine::AnimationClip Bob() {
    engine::AnimationClip clip;
    clip.name = "Bob";
    clip.length = 1.0f;
    clip.loop = true;
    // Only the scale is keyed. The first and last keys are equal, so the loop restarts without a
    // jump.
    clip.tracks.push_back(engine::TransformTrack{
        {}, {}, {}, {{0.0f, Vec3(1.0f)}, {0.5f, Vec3(1.15f)}, {1.0f, Vec3(1.0f)}}});
    return clip;
}

}  // namespace

namespace {
// A pattern's material and its picture share the key, on their own shelves.
std::string PatternKey(std::string_view key) {
    return "pattern/" + std::string(key);
}
}  // namespace

// The material belongs to everyone using that colour, so recolouring one part through it would
// recolour them all. The maker reads the colour by reference and must run before this call
// returns.
engine::MaterialPtr Paint(Vec4 color) {
    return content::Cache().Material(ColorKey("paint", color), [&] {
        auto m = std::make_shared<engine::Material>("Paint", engine::ShaderKind::Lit);
        m->setColor(color);
        return m;
    });
}

// The key alone decides what is returned: two patterns with different makers need different keys.
engine::MaterialPtr Pattern(std::string_view key, const std::function<engine::TexturePtr()>& make) {
    return content::Cache().Material(PatternKey(key), [&] {
        auto m = std::make_shared<engine::Material>(std::string(key), engine::ShaderKind::Lit);
        // White leaves the picture's own colours untinted.
        m->setColor(Vec4(1.0f));
        // This finds a picture already started by PreparePatterns under the same key; otherwise
        // the maker supplies it.
        m->setMainTexture(content::Cache().Texture(PatternKey(key), make));
        return m;
    });
}

void PreparePatterns(PatternList patterns) {
    // The list is this function's own copy, so its keys are rewritten in place. Without the prefix
    // the pictures would be stored where Pattern does not look.
    for (auto& [key, make] : patterns) key = PatternKey(key);
    content::Cache().PrepareTextures(std::move(patterns));
}

engine::MeshPtr UnitBox() {
    return content::Cache().Mesh("unit/box", [] { return content::MakeBox(); });
}
// The radius is 0.5, so a part's scale reads directly as the sphere's diameter.
engine::MeshPtr UnitSphere() {
    return content::Cache().Mesh("unit/sphere", [] { return content::MakeSphere(0.5f); });
}
engine::MeshPtr UnitCylinder() {
    return content::Cache().Mesh("unit/cylinder", [] { return content::MakeCylinder(0.5f, 1.0f); });
}
// The ring's radius 0.4 plus the tube's 0.1 gives an outer radius of 0.5, so a scale of 2 makes a
// ring 2 units across.
engine::MeshPtr UnitTorus() {
    return content::Cache().Mesh("unit/torus", [] { return content::MakeTorus(0.4f, 0.1f); });
}

engine::GameObject* Group(std::string name, engine::Transform* parent, Vec3 at) {
    engine::GameObject* group = engine::GameObject::Create(std::move(name), parent);
    group->transform().setLocalPosition(at);
    return group;
}

// The scale sits on the part's own transform and would stretch anything hung under it. Pieces that
// belong together should share a Group, which keeps its scale of 1.
engine::GameObject* Part(std::string name, engine::Transform* parent, engine::MeshPtr mesh,
                         engine::MaterialPtr material, Vec3 at, Vec3 scale, Vec3 euler) {
    engine::GameObject* part = Group(std::move(name), parent, at);
    part->transform().setLocalScale(scale);
    part->transform().setLocalEulerAngles(euler);
    part->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    part->AddComponent<engine::MeshRenderer>()->sharedMaterials = {std::move(material)};
    return part;
}

engine::GameObject* Block(std::string name, engine::Transform* parent, engine::MaterialPtr material,
                          Vec3 at, Vec3 size) {
    // The box is one unit across, so the wanted size is simply its scale.
    return Part(std::move(name), parent, UnitBox(), std::move(material), at, size);
}

// Returns the same object, so a builder's result can be hidden and stored in one expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// With no steady emission and a burst of 40, the particles come out together rather than as a
// stream. Speed follows size, so a smaller burst also spreads less: 0.6 gives 5.4 units a second.
engine::GameObject* Sparkles(std::string name, engine::Transform* parent, Vec3 at, Vec4 color,
                             float size) {
    engine::GameObject* object = Group(std::move(name), parent, at);
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    burst->loop = false;
    burst->duration = 1.2f;
    burst->emissionRate = 0.0f;
    burst->burstCount = 40;
    burst->startColor = color;
    burst->startSize = size;
    burst->startSpeed = 9.0f * size;
    burst->startLifetime = 1.0f;
    burst->gravityModifier = 0.4f;
    burst->coneAngle = 60.0f;
    return Hidden(object);
}

engine::AudioSource* Sound(std::string name, engine::Transform* parent, content::SoundId id) {
    // Without a position given, the source sits at its parent's origin.
    auto* source = Group(std::move(name), parent)->AddComponent<engine::AudioSource>();
    source->clip = content::GetSound(id);
    source->playOnAwake = false;
    return source;
}

// The canvas is created without a parent, at the root of the scene.
engine::Canvas* ScreenCanvas(std::string name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::Canvas* WorldCanvas(std::string name, engine::Transform* parent, Vec3 at, Vec3 euler,
                            Vec2 size, float worldPerUnit) {
    engine::GameObject* object = Group(std::move(name), parent, at);
    object->transform().setLocalEulerAngles(euler);
    // The scale turns canvas units into world units while the layout inside keeps its own: a width
    // of 200 at 0.01 is 2 world units, if the parent is unscaled.
    object->transform().setLocalScale(Vec3(worldPerUnit));
    object->AddComponent<engine::RectTransform>()->sizeDelta = size;
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->dynamicPixelsPerUnit = 2.0f;
    return canvas;
}

engine::RectTransform* Node(std::string name, engine::Transform* parent, const Place& place) {
    engine::RectTransform* rt = engine::CreateUiObject(std::move(name), parent);
    // Both anchors meet in one point, so sizeDelta is the element's real size and does not change
    // with the parent. With the centre as pivot, an anchor at the top edge, an offset of -40 and a
    // height of 50 cover 15 to 65 units below that edge.
    rt->anchorMin = rt->anchorMax = place.anchor;
    rt->pivot = Vec2(0.5f);
    rt->anchoredPosition = place.offset;
    rt->sizeDelta = place.size;
    return rt;
}

engine::RectTransform* Cover(std::string name, engine::Transform* parent) {
    engine::RectTransform* rt = engine::CreateUiObject(std::move(name), parent);
    rt->StretchToParent();
    return rt;
}

engine::Image* Panel(std::string name, engine::Transform* parent, const Place& place, Vec4 fill,
                     Vec4 border) {
    auto* image = Node(std::move(name), parent, place)->gameObject().AddComponent<engine::Image>();
    // The colours are drawn into the picture itself, so panels of the same fill and border share
    // one. Fill below tints a plain image instead.
    image->sprite = RoundedSprite(fill, border);
    return image;
}

engine::Image* Fill(std::string name, engine::Transform* parent, const Place& place, Vec4 color) {
    auto* image = Node(std::move(name), parent, place)->gameObject().AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(std::string name, engine::Transform* parent, const Place& place,
                    std::string text, int fontSize, Vec4 color) {
    auto* label = Node(std::move(name), parent, place)->gameObject().AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Text is fitted to its rect, down to size 12. Callers that need a fixed size, such as
    // HandHint, turn this off on the returned label.
    label->bestFit = true;
    label->minFontSize = 12;
    return label;
}

engine::Button* MakeButton(std::string name, engine::Transform* parent, const Place& place,
                           std::string caption, Vec4 fill, std::function<void()> onClick,
                           int fontSize) {
    // The border is the fill at 80 percent brightness with its alpha unchanged, so a see-through
    // button keeps a see-through edge.
    const Vec4 border = fill * Vec4(0.8f, 0.8f, 0.8f, 1.0f);
    engine::Image* image = Panel(std::move(name), parent, place, fill, border);
    engine::GameObject& object = image->gameObject();
    auto* button = object.AddComponent<engine::Button>();
    button->onClick = std::move(onClick);
    button->pressedTint = Vec4(0.85f, 0.85f, 0.85f, 1.0f);
    // An empty caption makes no child at all. Otherwise the label is 12 units smaller than the
    // button each way, a margin of 6 per side: 220 x 64 leaves 208 x 52.
    if (!caption.empty())
        Label("Caption", &object.transform(), {Vec2(0.5f), Vec2(0.0f), place.size - Vec2(12.0f)},
              std::move(caption), fontSize, content::shop::kTextLight);
    return button;
}

engine::GameObject* HandHint(std::string name, engine::Transform* parent, const Place& place) {
    engine::Text* hand = Label(std::move(name), parent, place, "\U0001F446", 56);
    hand->bestFit = false;
    auto* animator = hand->gameObject().AddComponent<engine::Animator>();
    animator->AddState("Bob", Bob());
    return &hand->gameObject();
}

engine::Image* Shining(engine::Image* image) {
    // Made afresh rather than taken from the cache, because the shine's position is stored in the
    // material and a shared one would tie all shining images together.
    auto shine = std::make_shared<engine::Material>("Shine", engine::ShaderKind::Shine);
    shine->SetFloat("_ShineLocation", 0.0f);
    image->material = std::move(shine);
    image->gameObject().AddComponent<ShineUI>();
    return image;
}

engine::Image* TurningBurst(std::string name, engine::Transform* parent, const Place& place,
                            float speed) {
    auto* rays = Node(std::move(name), parent, place)->gameObject().AddComponent<engine::Image>();
    // Each burst has its own sprite, but the texture behind it is drawn once and shared.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = content::Cache().Texture(
        "ui/burst", [] { return content::MakeStarBurst(content::Hex(0xFFB84D), 14); });
    rays->sprite = std::move(sprite);
    // The rays are decoration, so taps pass through them.
    rays->raycastTarget = false;
    rays->gameObject().AddComponent<RotateBurst>()->speed = speed;
    return rays;
}

std::function<void()> SetShown(engine::GameObject* object, bool shown) {
    // The reference is checked when the button is pressed, not when it is bound, so an object
    // destroyed in between is skipped.
    const engine::Ref<engine::GameObject> ref(object);
    return [ref, shown] {
        if (ref) ref->SetActive(shown);
    };
}

}  // namespace scenes::kit
