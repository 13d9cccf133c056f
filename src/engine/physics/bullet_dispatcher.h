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

    // Steps are counted, so stillness is known without a look at every standing object. A
    // trigger pair of two objects that neither moved nor changed shape since the step before
    // keeps the overlap found then: its manifold is left as it was.
    void BeginStep() { ++step_; }
    // The object moved or changed shape since the last step began; new objects count as moved.
    void MarkChanged(btCollisionObject& object) const { object.setUserIndex2(step_ + 1); }
    bool IsStill(const btCollisionObject& object) const {
        const int changed = object.getUserIndex2();
        return changed >= 0 && changed < step_;
    }

  private:
    int step_ = 0;
};

}  // namespace engine
