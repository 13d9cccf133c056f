// A material: a name, a shader and named properties ("_Color", "_MainTex", "_Distance",
// "_ShineLocation"). Renderers share materials unless they ask for their own copy.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

enum class ShaderKind {
    Lit,       // colour and texture, lit by the directional light
    Unlit,     // colour and texture, no lighting
    Dissolve,  // lit; "_Distance" from 0 (nothing shown) to 30 (all shown) along the piece
    Shine,     // unlit interface image with a sweep at "_ShineLocation" (0 to 1)
    Sprite,    // interface and particles: texture times colour, blended
};

class Material {
  public:
    explicit Material(std::string materialName = "Default", ShaderKind shader = ShaderKind::Lit);

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    // Drawn from both sides: an open or thin surface (a sheet, a ribbon, a card) whose back may
    // face the camera. Closed shapes leave it off so their hidden back faces are skipped.
    bool doubleSided = false;
    // Sprites (cards turned any way) and dissolving pieces (cut open at the front, showing
    // their inside) draw both sides whatever the flag says.
    bool drawsBothSides() const;

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, Vec4 value);
    Vec4 GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;

    // "_Color" and "_MainTex".
    Vec4 color() const { return GetColor("_Color"); }
    void setColor(Vec4 c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> colors_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
