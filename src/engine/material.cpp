/*
 * Keeps floats, colours and textures in separate maps keyed by property name; setters insert or
 * overwrite, while getters never insert and return a fallback for a missing name.
 */
#include "engine/material.h"

namespace engine {

Material::Material(std::string materialName, ShaderKind shaderKind)
    : name(std::move(materialName)), shader(shaderKind) {
    colors_["_Color"] = Vec4(1.0f);
}

bool Material::drawsBothSides() const {
    return doubleSided || shader == ShaderKind::Sprite || shader == ShaderKind::Dissolve;
}

void Material::SetFloat(std::string_view p, float v) {
    floats_[std::string(p)] = v;
}

float Material::GetFloat(std::string_view p) const {
    auto it = floats_.find(p);
    // An unset float reads 0, just like one set to 0; HasFloat tells them apart.
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasFloat(std::string_view p) const {
    return floats_.find(p) != floats_.end();
}

void Material::SetColor(std::string_view p, Vec4 v) {
    colors_[std::string(p)] = v;
}

Vec4 Material::GetColor(std::string_view p) const {
    auto it = colors_.find(p);
    // An unset colour reads as opaque white, which changes nothing where colour multiplies
    // texture.
    return it == colors_.end() ? Vec4(1.0f) : it->second;
}

void Material::SetTexture(std::string_view p, TexturePtr t) {
    textures_[std::string(p)] = std::move(t);
}

TexturePtr Material::GetTexture(std::string_view p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
