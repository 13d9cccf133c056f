// The looks of the 52 letter and emoji beads: a white bead face with the character drawn on it by
// the engine's text renderer (DejaVu for letters, Noto Color Emoji for emojis). Each look is made
// once and keeps the name of its key's material, so a merged bracelet keeps every character its
// own sub-mesh. The looks exist from the scene's build, their faces only once the typing mode is
// shown (KeyFacePainter, a few a frame), so another mode's level never paints them.
#include <algorithm>
#include <array>
#include <string>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/procedural_textures.h"
#include "engine/ui/text_rasterizer.h"
#include "modes/typing/keyboard_printing.h"
#include "scenes/crafting_parts.h"

using engine::Vec3;
using engine::Vec4;

namespace scenes::crafting {
namespace {

constexpr int kFaceSize = 128;
constexpr int kGlyphPixels = 84;
const Vec3 kInk(0.78f, 0.17f, 0.42f);

// Emojis 1 to 26, in the order of their keys.
constexpr std::array<const char*, 26> kEmojis = {
    "\u2764\uFE0F", "\U0001F60D",  "\u2B50",     "\U0001F338", "\U0001F98B", "\U0001F308",
    "\U0001F60A",   "\U0001F525",  "\u2728",     "\U0001F353", "\U0001F431", "\U0001F319",
    "\U0001F451",   "\U0001F48E",  "\U0001F340", "\U0001F380", "\U0001F33B", "\U0001F436",
    "\U0001F352",   "\U0001F496",  "\U0001F60E", "\U0001F33A", "\U0001F984", "\U0001F36D",
    "\U0001F3B5",   "\u2600\uFE0F"};

// Lays the drawn character over the face, centred, blending by its coverage.
void Stamp(engine::Texture& face, const engine::Texture& glyph) {
    const float scale = std::min(
        1.0f, 0.8f * kFaceSize / static_cast<float>(std::max(glyph.width(), glyph.height())));
    const int w = static_cast<int>(glyph.width() * scale),
              h = static_cast<int>(glyph.height() * scale);
    const int x0 = (kFaceSize - w) / 2, y0 = (kFaceSize - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec4 ink =
                glyph.GetPixel(static_cast<int>(x / scale), static_cast<int>(y / scale));
            const Vec4 under = face.GetPixel(x0 + x, y0 + y);
            face.SetPixel(x0 + x, y0 + y, Vec4(glm::mix(Vec3(under), Vec3(ink), ink.a), 1.0f));
        }
    face.MarkChanged();
}

// The white face every character is drawn on, painted once and copied for each key.
const engine::Texture& BlankFace() {
    static const engine::TexturePtr blank = content::MakeRoundedRect(
        Vec4(1.0f), Vec4(0.96f, 0.78f, 0.86f, 1.0f), kFaceSize, 28.0f, 8.0f);
    return *blank;
}

engine::TexturePtr Face(const std::string& key, const char* character) {
    return content::Cache().Texture("typing/face/" + key, [character] {
        auto face = std::make_shared<engine::Texture>(BlankFace());
        engine::Texture glyph;
        if (engine::TextRasterizer::Render(character, kGlyphPixels, kInk,
                                           engine::HorizontalAlignment::Center, glyph))
            Stamp(*face, glyph);
        return face;
    });
}

engine::MaterialPtr Look(const std::string& material) {
    return content::Cache().Material("typing/bead/" + material, [&] {
        auto look = std::make_shared<engine::Material>(material);
        look->setColor(Vec4(1.0f));
        return look;
    });
}

}  // namespace

const char* KeyFace(int key) {
    static std::array<std::string, 26> letters;
    const auto& all = KeyboardPrinting::Keys();
    if (key < 0 || key >= static_cast<int>(all.size())) return "";
    if (key >= 26) return kEmojis[static_cast<std::size_t>(key - 26)];
    auto& letter = letters[static_cast<std::size_t>(key)];
    if (letter.empty()) letter = std::string(all[static_cast<std::size_t>(key)].material);
    return letter.c_str();
}

void GiveKeysTheirLooks(KeyboardPrinting& keys) {
    const auto& all = KeyboardPrinting::Keys();
    for (std::size_t i = 0; i < all.size(); ++i)
        keys.*all[i].look = Look(std::string(all[i].material));
}

bool PaintKeyFaces(KeyboardPrinting& keys, int most) {
    const auto& all = KeyboardPrinting::Keys();
    for (std::size_t i = 0; i < all.size(); ++i) {
        engine::Material* look = (keys.*all[i].look).get();
        if (!look || look->mainTexture()) continue;
        if (most-- <= 0) return false;
        look->setMainTexture(Face(std::string(all[i].material), KeyFace(static_cast<int>(i))));
    }
    return true;
}

}  // namespace scenes::crafting
