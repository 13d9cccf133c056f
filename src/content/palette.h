// The game's colours: the soft shop tones and the named thread and bead colours the crafting
// modes offer. Colours are 0-to-1 RGBA, written as hex codes.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math.h"

namespace content {

constexpr engine::Vec4 Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return engine::Vec4(static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
                        static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                        static_cast<float>(rgb & 0xFFu) / 255.0f, alpha);
}

// The shop and the interface.
namespace shop {
inline constexpr engine::Vec4 kWall = Hex(0xFBE9E7);          // warm blush plaster
inline constexpr engine::Vec4 kWallTrim = Hex(0xF4C7C3);      // rose skirting and frames
inline constexpr engine::Vec4 kFloor = Hex(0xE8D5C4);         // pale oak
inline constexpr engine::Vec4 kFloorDark = Hex(0xD4B89E);     // floor boards' joints
inline constexpr engine::Vec4 kCounter = Hex(0xFFF4E0);       // cream counter top
inline constexpr engine::Vec4 kCounterFront = Hex(0xB8E0D2);  // mint counter front
inline constexpr engine::Vec4 kShelf = Hex(0xF7D9A8);         // honey shelves
inline constexpr engine::Vec4 kAwning = Hex(0xF8A5C2);        // candy pink awning
inline constexpr engine::Vec4 kAwningStripe = Hex(0xFFFFFF);
inline constexpr engine::Vec4 kWindow = Hex(0xCDE7F7);  // sky glass
inline constexpr engine::Vec4 kPlant = Hex(0x9ED9A0);
inline constexpr engine::Vec4 kPanel = Hex(0xFFFDF8);  // interface panels
inline constexpr engine::Vec4 kPanelBorder = Hex(0xF2B8C6);
inline constexpr engine::Vec4 kButton = Hex(0xFF8FAB);  // the main call to action
inline constexpr engine::Vec4 kButtonBorder = Hex(0xE0607E);
inline constexpr engine::Vec4 kButtonAlt = Hex(0x8FD3C8);  // secondary buttons
inline constexpr engine::Vec4 kText = Hex(0x5B4B5A);       // plum text, softer than black
inline constexpr engine::Vec4 kTextLight = Hex(0xFFFFFF);
inline constexpr engine::Vec4 kCash = Hex(0x7CC77E);  // money figures
inline constexpr engine::Vec4 kGold = Hex(0xFFD166);  // stars, rewards
inline constexpr engine::Vec4 kShadow = Hex(0x3B2F3A, 0.25f);
inline constexpr engine::Vec4 kSkyTop = Hex(0xFFE3EC);  // background gradient
inline constexpr engine::Vec4 kSkyBottom = Hex(0xE3F1FF);
}  // namespace shop

struct NamedColor {
    std::string_view name;
    engine::Vec4 color;
};

// Thread and bead colours, in the order the colour pickers show them.
inline constexpr std::array<NamedColor, 24> kThreadColors{{
    {"Cherry", Hex(0xE63946)},    {"Coral", Hex(0xFF7F6B)},      {"Peach", Hex(0xFFB38A)},
    {"Tangerine", Hex(0xFF9F1C)}, {"Sunflower", Hex(0xFFD23F)},  {"Butter", Hex(0xFFF1A8)},
    {"Lime", Hex(0xB5E655)},      {"Mint", Hex(0x9BE3C3)},       {"Emerald", Hex(0x2BA84A)},
    {"Teal", Hex(0x2A9D8F)},      {"Sky", Hex(0x8ECAE6)},        {"Ocean", Hex(0x219EBC)},
    {"Navy", Hex(0x23395B)},      {"Periwinkle", Hex(0xA3B1F5)}, {"Lavender", Hex(0xC8A8E9)},
    {"Grape", Hex(0x7B4FA0)},     {"Bubblegum", Hex(0xFF8FC7)},  {"Rose", Hex(0xF4A6B8)},
    {"Blush", Hex(0xFAD2D8)},     {"Chocolate", Hex(0x7B4B32)},  {"Caramel", Hex(0xC98B55)},
    {"Snow", Hex(0xFAFAFA)},      {"Silver", Hex(0xC0C4CC)},     {"Ink", Hex(0x2B2D42)},
}};

// The colour at that index, wrapping around (negative indices count back from the end).
engine::Vec4 ThreadColor(int index);
// The named colour, or nullptr when no colour has that name (case-insensitive).
const NamedColor* FindThreadColor(std::string_view name);

}  // namespace content
