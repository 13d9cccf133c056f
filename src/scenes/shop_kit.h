// The small builders the shop is made of: lit parts from the shared primitive meshes, cached
// paints, and interface panels, labels and buttons placed in canvas units (540 x 960 reference).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/sounds.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/mesh.h"
#include "engine/ref.h"
#include "engine/ui/ui.h"

namespace scenes::kit {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// --- The 3D set ---

// A lit colour, shared by every part painted with it.
engine::MaterialPtr Paint(Vec4 color);
// A lit textured material, made once under its key.
engine::MaterialPtr Pattern(std::string_view key, const std::function<engine::TexturePtr()>& make);
// Pictures for Patterns of the same keys made later, started now on a worker.
using PatternList = std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>>;
void PreparePatterns(PatternList patterns);
// Unit shapes from the content cache: a box one unit across, a sphere, cylinder and capsule one
// unit high, a torus one unit across.
engine::MeshPtr UnitBox();
engine::MeshPtr UnitSphere();
engine::MeshPtr UnitCylinder();
engine::MeshPtr UnitTorus();

engine::GameObject* Group(std::string name, engine::Transform* parent, Vec3 at = Vec3(0.0f));
engine::GameObject* Part(std::string name, engine::Transform* parent, engine::MeshPtr mesh,
                         engine::MaterialPtr material, Vec3 at, Vec3 scale = Vec3(1.0f),
                         Vec3 euler = Vec3(0.0f));
// A box of this size centred at `at`.
engine::GameObject* Block(std::string name, engine::Transform* parent, engine::MaterialPtr material,
                          Vec3 at, Vec3 size);
engine::GameObject* Hidden(engine::GameObject* object);
// A one-shot burst of sparkles, hidden until an effect plays it.
engine::GameObject* Sparkles(std::string name, engine::Transform* parent, Vec3 at, Vec4 color,
                             float size = 1.0f);
// A silent source of one of the game's sounds, played by a behaviour.
engine::AudioSource* Sound(std::string name, engine::Transform* parent, content::SoundId id);

// --- The interface ---

// Where an element sits: its pivot point as a fraction of the parent's rect, an offset from
// there and a size, in canvas units.
struct Place {
    Vec2 anchor{0.5f};
    Vec2 offset{0.0f};
    Vec2 size{100.0f};
};

engine::Canvas* ScreenCanvas(std::string name, int sortingOrder);
// A canvas in the world, size canvas units across, each worldPerUnit world units; its face looks
// along its -Z, so a canvas turned by yaw 180 reads the right way from a camera looking along -Z.
engine::Canvas* WorldCanvas(std::string name, engine::Transform* parent, Vec3 at, Vec3 euler,
                            Vec2 size, float worldPerUnit);
engine::RectTransform* Node(std::string name, engine::Transform* parent, const Place& place);
// A node that covers its parent.
engine::RectTransform* Cover(std::string name, engine::Transform* parent);
// A rounded panel; it catches the pointer so taps do not fall through to what lies behind.
engine::Image* Panel(std::string name, engine::Transform* parent, const Place& place, Vec4 fill,
                     Vec4 border);
// A plain colour rect (a dimmer, a bar), catching the pointer.
engine::Image* Fill(std::string name, engine::Transform* parent, const Place& place, Vec4 color);
engine::Text* Label(std::string name, engine::Transform* parent, const Place& place,
                    std::string text, int fontSize, Vec4 color = Vec4(0.36f, 0.29f, 0.35f, 1.0f));
// A rounded button with a centred caption; returns the button (its object carries the image).
engine::Button* MakeButton(std::string name, engine::Transform* parent, const Place& place,
                           std::string caption, Vec4 fill, std::function<void()> onClick,
                           int fontSize = 30);
// A pointing hand hint that bobs gently.
engine::GameObject* HandHint(std::string name, engine::Transform* parent, const Place& place);
// Gives an image a shine sweeping across it, over and over, on a material of its own.
engine::Image* Shining(engine::Image* image);
// Soft golden rays that turn slowly behind a cheer; `speed` as the burst spinner takes it.
engine::Image* TurningBurst(std::string name, engine::Transform* parent, const Place& place,
                            float speed = 1.0f);

// Binds a public operation of a scene behaviour to a button; a destroyed target does nothing.
template <typename T>
std::function<void()> Call(T* target, void (T::*operation)()) {
    const engine::Ref<T> ref(target);
    return [ref, operation] {
        if (T* t = ref.get()) (t->*operation)();
    };
}

// Shows or hides an object from a button.
std::function<void()> SetShown(engine::GameObject* object, bool shown);

}  // namespace scenes::kit
