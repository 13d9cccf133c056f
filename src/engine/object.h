// Base of everything the engine hands out handles to. Each live object holds a slot in one
// process-wide table; a slot's generation rises when its object dies, so stale handles read empty.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // Resolves a handle; nullptr when the object is gone.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
