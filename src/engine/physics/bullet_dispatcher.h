// The collision dispatcher behind BulletWorld: which pairs Bullet works out each step, and how.
// Triggers only need to know whether they overlap, so they are spared work a solid pair needs.
#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {

class BulletDispatcher final : public btCollisionDispatcher {
  public:
    explicit BulletDispatcher(btCollisionConfiguration* config);

    // Standing objects sleep so that Bullet leaves their bounds alone; trigger pairs are still
    // examined, so a trigger notices a standing collider moved into it.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    // A trigger meets a triangle mesh through the first triangle found inside, not all of them.
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a,
                                        const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared,
                                        ebtDispatcherQueryType type) override;

    // An object that neither moved nor changed shape since the step before. A trigger pair of
    // two still objects keeps the overlap found then: its manifold is left as it was.
    static void SetStill(btCollisionObject& object, bool still);
    static bool IsStill(const btCollisionObject& object);
};

}  // namespace engine
