// Which toy pair a visit to the pop-it scene offers, and what each choice asks of the player. The
// shop raises "CurrentPopitIndex" by one before every visit, so the pairs come round in turn.
#pragma once
#include <cstdint>

namespace popit {

// The ten toys, in the order the director's fields list them.
enum class Toy {
    Unicorn,
    IceCream,
    Square,
    CupCake,
    Pineapple,
    Oval,
    Circle,
    Hexagon,
    Butterfly,
    Heart,
};
inline constexpr int kToys = 10;
inline constexpr int kPairs = 5;

struct ToyPair {
    Toy simpleToy;
    std::int32_t simpleBubbles;
    Toy coolToy;
    std::int32_t coolBubbles;
    int materialEntry;  // 1 to 5, in both material lists
};

inline constexpr ToyPair kPairTable[kPairs] = {
    {Toy::Oval, 24, Toy::Pineapple, 24, 1},   {Toy::Hexagon, 26, Toy::Unicorn, 28, 2},
    {Toy::Square, 42, Toy::Butterfly, 26, 3}, {Toy::Circle, 26, Toy::IceCream, 32, 4},
    {Toy::Heart, 29, Toy::CupCake, 29, 5},
};

// The pair, 0 to 4, of an entry count: 1 and 6 give the first, ..., 5 and anything from 10 up
// give the last. A count below 1 would leave the scene with no toy to pop, so it reads as 1.
inline int PairOf(std::int32_t popitIndex) {
    if (popitIndex < 1) return 0;
    if (popitIndex >= 10) return kPairs - 1;
    return (popitIndex - 1) % kPairs;
}

inline const ToyPair& PairFor(std::int32_t popitIndex) {
    return kPairTable[PairOf(popitIndex)];
}

// 0 is the plain choice (`Simple`), 1 the fancy one (`Cool`).
inline Toy ToyFor(std::int32_t popitIndex, std::int32_t fidgetType) {
    const ToyPair& pair = PairFor(popitIndex);
    return fidgetType == 1 ? pair.coolToy : pair.simpleToy;
}

inline std::int32_t BubblesFor(std::int32_t popitIndex, std::int32_t fidgetType) {
    const ToyPair& pair = PairFor(popitIndex);
    return fidgetType == 1 ? pair.coolBubbles : pair.simpleBubbles;
}

}  // namespace popit
