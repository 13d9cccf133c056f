// Slot table behind Ref<T>: an index plus a generation, after the weak entity handles of big engines.
#include "engine/object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;  // slot 0 is never used, so a zero handle is always empty
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Constant-initialised, so Resolve (on every Ref read) needs no guard for a function static.
constinit SlotTable g_table;

SlotTable& Table() { return g_table; }

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (t.slots.empty()) t.slots.push_back(Slot{});  // the never-used slot 0
    if (t.free.empty()) {
        t.slots.push_back(Slot{});
        slot_ = static_cast<std::uint32_t>(t.slots.size() - 1);
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
    ++t.live;
}

Object::~Object() {
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    assert(s.object == this);
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(slot_);
    --t.live;
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& t = Table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
