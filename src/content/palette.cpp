/*
 * Looks up thread colours by wrapped index or by name, ignoring case.
 */
#include "content/palette.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {
bool SameLetters(std::string_view a, std::string_view b) {
    // The casts matter because std::tolower is undefined for negative char values.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

engine::Vec4 ThreadColor(int index) {
    const int n = static_cast<int>(kThreadColors.size());
    // The second remainder handles negatives: with 24 colours, -1 becomes 23 and 24 becomes 0.
    return kThreadColors[static_cast<std::size_t>(((index % n) + n) % n)].color;
}

const NamedColor* FindThreadColor(std::string_view name) {
    for (const NamedColor& c : kThreadColors)
        if (SameLetters(c.name, name)) return &c;
    return nullptr;
}

}  // namespace content
