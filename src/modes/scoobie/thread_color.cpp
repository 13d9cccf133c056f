/*
 * Spreads six colours over four kinds of object by position in a table, once at Start and again
 * whenever ChangeColour is called. Code that changes a colour field has to call ChangeColour
 * afterwards, since nothing here watches the fields.
 */
#include "modes/scoobie/thread_color.h"

#include <array>

#include "engine/wires.h"
#include "modes/scoobie/scoobie_objects.h"

// The spools first, then the finished laces, the growing laces and the wound lace.
void ThreadColor::ChangeColour() {
    // The order matches the spools: the first set's three colours go to spools 1 to 3, the second
    // set's to 4 to 6.
    const std::array<engine::Vec4, 6> colours{col1ForThread1, col2ForThread1, col3ForThread1,
                                              col1ForThread2, col2ForThread2, col3ForThread2};
    // Holds pointers to the members, so no reference is copied; each row must keep spool order.
    const std::array<std::array<const engine::Ref<engine::GameObject>*, 6>, 4> looks{{
        {&button1, &button2, &button3, &button4, &button5, &button6},
        {&solidFakeThread1, &solidFakeThread2, &solidFakeThread3, &solidFakeThread4,
         &solidFakeThread5, &solidFakeThread6},
        {&ropeFakeThread1, &ropeFakeThread2, &ropeFakeThread3, &ropeFakeThread4, &ropeFakeThread5,
         &ropeFakeThread6},
        {&rollRope1, &rollRope2, &rollRope3, &rollRope4, &rollRope5, &rollRope6},
    }};
    // Index 3, for example, puts col1ForThread2 on button4, solidFakeThread4, ropeFakeThread4 and
    // rollRope4. An object without a first material is passed over.
    for (const auto& kind : looks)
        for (std::size_t spool = 0; spool < colours.size(); ++spool)
            if (auto m = scoobie_mode::MaterialOf(*kind[spool], 0)) m->setColor(colours[spool]);
}

engine::WireList ThreadColor::ExpectedWires() const {
    return {LOOMIQUE_WIRE(button1),          LOOMIQUE_WIRE(button2),
            LOOMIQUE_WIRE(button3),          LOOMIQUE_WIRE(button4),
            LOOMIQUE_WIRE(button5),          LOOMIQUE_WIRE(button6),
            LOOMIQUE_WIRE(solidFakeThread1), LOOMIQUE_WIRE(solidFakeThread2),
            LOOMIQUE_WIRE(solidFakeThread3), LOOMIQUE_WIRE(solidFakeThread4),
            LOOMIQUE_WIRE(solidFakeThread5), LOOMIQUE_WIRE(solidFakeThread6),
            LOOMIQUE_WIRE(ropeFakeThread1),  LOOMIQUE_WIRE(ropeFakeThread2),
            LOOMIQUE_WIRE(ropeFakeThread3),  LOOMIQUE_WIRE(ropeFakeThread4),
            LOOMIQUE_WIRE(ropeFakeThread5),  LOOMIQUE_WIRE(ropeFakeThread6),
            LOOMIQUE_WIRE(rollRope1),        LOOMIQUE_WIRE(rollRope2),
            LOOMIQUE_WIRE(rollRope3),        LOOMIQUE_WIRE(rollRope4),
            LOOMIQUE_WIRE(rollRope5),        LOOMIQUE_WIRE(rollRope6)};
}
