// The ten toys' outlines, as rows of bubbles from the top, and their colours. Each toy has
// exactly as many bubbles as its choice asks the player to pop.
#include "content/palette.h"
#include "scenes/popit_parts.h"

using engine::Vec2;
using engine::Vec4;
using ::popit::Toy;

namespace scenes::popit {
namespace {

using content::Hex;

// Shared by two toys: the square's seven rows use all seven colours, the oval's five rows stop at
// the fifth.
const std::vector<Vec4> kRainbow{Hex(0xFF6F91), Hex(0xFF9F5A), Hex(0xFFD65A), Hex(0x7FDB8A),
                                 Hex(0x5AC8FA), Hex(0x8F7FF5), Hex(0xD67FF0)};

}  // namespace

// Built on the first call and kept for the rest of the program, so references into it stay valid.
// Every row needs at least one 'o', since the slab is measured between a row's outer bubbles.
// There may be fewer colours than rows, but at least one, because BuildToy wraps round by the
// list's size.
const std::vector<ToyLook>& ToyLooks() {
    static const std::vector<ToyLook> looks{
        {Toy::Unicorn,
         "unicornFidget",
         {"oooo", "ooooo", "oooooo", "oooooo", "ooooo", "oo"},
         Hex(0xF6E7FF),
         {Hex(0xF9A8D4), Hex(0xC4B5FD), Hex(0x93C5FD), Hex(0xA7F3D0), Hex(0xFDE68A)}},
        {Toy::IceCream,
         "iceCreamFidget",
         {"oooo", "oooooo", "oooooo", "ooooo", "oooo", "ooo", "ooo", "o"},
         Hex(0xFFE4EC),
         {Hex(0xFF8FB1), Hex(0xFFB3C7), Hex(0xFFF1B8), Hex(0xB8F2E6), Hex(0xE0A96D), Hex(0xD9955A),
          Hex(0xC98245), Hex(0xB8733A)}},
        {Toy::Square,
         "squareFidget",
         {"oooooo", "oooooo", "oooooo", "oooooo", "oooooo", "oooooo", "oooooo"},
         Hex(0xFFFFFF),
         kRainbow},
        {Toy::CupCake,
         "cupCakeFidget",
         {"ooo", "ooooo", "oooooo", "ooooo", "ooooo", "ooooo"},
         Hex(0xFFF0F6),
         {Hex(0xFF9EC4), Hex(0xFFB8D4), Hex(0xFFD1E3), Hex(0x9AD8F5), Hex(0x86CDEF),
          Hex(0x72C2E9)}},
        {Toy::Pineapple,
         "pineappleFidget",
         {"ooo", "oooo", "ooooo", "ooooo", "oooo", "ooo"},
         Hex(0xFFF6D6),
         {Hex(0xFFD23F), Hex(0xFFC233), Hex(0xFFB027), Hex(0xFF9E1B), Hex(0xFF8C10)}},
        {Toy::Oval,
         "ovalFidget",
         {"oooo", "ooooo", "oooooo", "ooooo", "oooo"},
         Hex(0xFFFFFF),
         kRainbow},
        {Toy::Circle,
         "circleFidget",
         {"oooo", "oooooo", "oooooo", "oooooo", "oooo"},
         Hex(0xFFFFFF),
         {Hex(0x5AC8FA), Hex(0x7FDB8A), Hex(0xFFD65A), Hex(0xFF9F5A), Hex(0xFF6F91)}},
        {Toy::Hexagon,
         "hexagonFidget",
         {"ooo", "ooooo", "ooooo", "ooooo", "ooooo", "ooo"},
         Hex(0xFFFFFF),
         {Hex(0x8F7FF5), Hex(0x5AC8FA), Hex(0x7FDB8A), Hex(0xFFD65A), Hex(0xFF9F5A),
          Hex(0xFF6F91)}},
        {Toy::Butterfly,
         "butterflyFidget",
         {"ooo.ooo", "oooo.oooo", "ooo.ooo", "ooo.ooo"},
         Hex(0xFDF0FF),
         {Hex(0xF472B6), Hex(0xC084FC), Hex(0x60A5FA), Hex(0x34D399)}},
        {Toy::Heart,
         "heartFidget",
         {"ooo.ooo", "ooooooo", "oooooo", "ooooo", "ooo", "oo"},
         Hex(0xFFE8EE),
         {Hex(0xFF4D6D), Hex(0xFF6B81), Hex(0xFF8FA3), Hex(0xFFB3C1), Hex(0xFFCCD5),
          Hex(0xFFE0E6)}},
    };
    return looks;
}

// Searches the table in order; a toy without an entry gets the first look, the unicorn's, so
// callers need no null check.
const ToyLook& LookOf(Toy toy) {
    for (const ToyLook& look : ToyLooks())
        if (look.toy == toy) return look;
    return ToyLooks().front();
}

// Gaps count toward the width, so a '.' keeps its place in the row. For the unicorn's first row,
// column 0 of 4 gives x = -1.5 * 0.74 = -1.11, and row 0 of 6 gives y = 2.5 * 0.74 * 0.9 = 1.665.
// The row must be a valid index, as it is not checked.
Vec2 BubbleAt(const ToyLook& look, int row, int column) {
    const auto rows = static_cast<float>(look.rows.size());
    const auto width =
        static_cast<float>(std::string(look.rows[static_cast<std::size_t>(row)]).size());
    const float x = (static_cast<float>(column) - (width - 1.0f) * 0.5f) * kBubbleSpacing;
    // Rows sit 0.666 apart against 0.74 between columns; neighbouring rows that differ by one
    // bubble are shifted by half a step, so they nest.
    const float y = ((rows - 1.0f) * 0.5f - static_cast<float>(row)) * kBubbleSpacing * 0.9f;
    return Vec2(x, y);
}

// Uses the same 'o' test that numbers the bubbles in BuildToy, so the result equals the toy's last
// bubble number.
int BubbleCount(const ToyLook& look) {
    int count = 0;
    for (const char* row : look.rows)
        for (const char* c = row; *c; ++c) count += *c == 'o' ? 1 : 0;
    return count;
}

}  // namespace scenes::popit
