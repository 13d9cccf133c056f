/*
 * Each tick turns the shared bead index into a scroll pearl and moves the ring onto it, or hides
 * the ring.
 */
#include "modes/typing/chosen_pearl_marker.h"

#include "engine/game_object.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/thread/thread_objects.h"

void ChosenPearlMarker::Update() {
    // The index counts from 1, so 1 reads pearls[0]; zero, an index past the list or an empty
    // entry hides the ring.
    const int k = PropColourSelecter::currentBeadIndex;
    const bool chosen =
        k >= 1 && k <= static_cast<int>(pearls.size()) && pearls[static_cast<std::size_t>(k - 1)];
    const bool shown = chosen && palette && palette->activeInHierarchy();
    thread_mode::Show(ring, shown);
    if (shown && ring)
        ring->transform().setPosition(
            pearls[static_cast<std::size_t>(k - 1)]->transform().position());
}

engine::WireList ChosenPearlMarker::ExpectedWires() const {
    return {LOOMIQUE_WIRE(palette), LOOMIQUE_WIRE(ring)};
}
