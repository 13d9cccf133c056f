// Weak handle to an engine object. Reads as empty once the target is destroyed, so nothing dangles
// across a scene load. Cheap to copy; compare with == or test with if (ref).
#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = target->SlotIndex();
            generation_ = target->Generation();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* o = Object::Resolve(slot_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Compares targets, so two handles whose objects are gone both read as empty and are equal.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { slot_ = generation_ = 0; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
