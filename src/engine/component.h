// A part of a game object. The object owns its components and destroys them with itself.
#pragma once
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;  // the owner outlives its components
};

}  // namespace engine
