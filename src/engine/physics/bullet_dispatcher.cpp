#include "engine/physics/bullet_dispatcher.h"

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>

#include <new>

namespace engine {
namespace {

bool TriggerPair(const btCollisionObject* a, const btCollisionObject* b) {
    return !a->hasContactResponse() || !b->hasContactResponse();
}

// Solid pairs are always worked out, so the solver sees what it always did.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto& ours = static_cast<const BulletDispatcher&>(dispatcher);
    if (pair.m_algorithm && TriggerPair(a, b) && ours.IsStill(*a) && ours.IsStill(*b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet's own triangle walk, passing over the rest once a triangle reaches into the convex
// shape. The manifold starts each step empty, so what it holds was found this step.
class FirstTriangleInside final : public btConvexTriangleCallback {
  public:
    using btConvexTriangleCallback::btConvexTriangleCallback;

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        for (int i = 0; i < m_manifoldPtr->getNumContacts(); ++i)
            if (m_manifoldPtr->getContactPoint(i).getDistance() < 0.0f) return;
        btConvexTriangleCallback::processTriangle(triangle, partId, triangleIndex);
    }
};

// A convex shape against a triangle mesh, one of them a trigger: each step starts afresh and
// ends at the first triangle inside, so an overlap costs one triangle test, not one per
// triangle. Apart, every triangle near enough is tested, as Bullet does.
ATTRIBUTE_ALIGNED16(class) TriggerMeshAlgorithm final : public btActivatingCollisionAlgorithm {
  public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    TriggerMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                         const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                         bool meshFirst)
        : btActivatingCollisionAlgorithm(ci, a, b),
          triangles_(ci.m_dispatcher1, a, b, meshFirst),
          meshFirst_(meshFirst) {}

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        const btCollisionObjectWrapper* convex = meshFirst_ ? b : a;
        const btCollisionObjectWrapper* mesh = meshFirst_ ? a : b;
        const auto* concave = static_cast<const btConcaveShape*>(mesh->getCollisionShape());
        btPersistentManifold* manifold = triangles_.m_manifoldPtr;
        manifold->clearManifold();
        result->setPersistentManifold(manifold);
        triangles_.setTimeStepAndCounters(concave->getMargin(), info, convex, mesh, result);
        manifold->setBodies(convex->getCollisionObject(), mesh->getCollisionObject());
        concave->processAllTriangles(&triangles_, triangles_.getAabbMin(), triangles_.getAabbMax());
        result->refreshContactPoints();
        triangles_.clearWrapperData();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray & out) override {
        if (triangles_.m_manifoldPtr) out.push_back(triangles_.m_manifoldPtr);
    }

  private:
    FirstTriangleInside triangles_;
    bool meshFirst_;
};

// The pool holds algorithms up to the size of Bullet's own convex-concave one.
static_assert(sizeof(TriggerMeshAlgorithm) <= sizeof(btConvexConcaveCollisionAlgorithm));

bool IsMesh(const btCollisionObjectWrapper* w) {
    return w->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

}  // namespace

BulletDispatcher::BulletDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config) {
    setNearCallback(NearCallback);
}

bool BulletDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!TriggerPair(a, b)) return btCollisionDispatcher::needsCollision(a, b);
    return a->checkCollideWith(b) && b->checkCollideWith(a);
}

btCollisionAlgorithm* BulletDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                      const btCollisionObjectWrapper* b,
                                                      btPersistentManifold* shared,
                                                      ebtDispatcherQueryType type) {
    const bool meshFirst = IsMesh(a);
    const btCollisionObjectWrapper* other = meshFirst ? b : a;
    if (type == BT_CONTACT_POINT_ALGORITHMS && meshFirst != IsMesh(b) &&
        other->getCollisionShape()->isConvex() &&
        TriggerPair(a->getCollisionObject(), b->getCollisionObject())) {
        btCollisionAlgorithmConstructionInfo ci;
        ci.m_dispatcher1 = this;
        ci.m_manifold = shared;
        void* memory = allocateCollisionAlgorithm(sizeof(TriggerMeshAlgorithm));
        return new (memory) TriggerMeshAlgorithm(ci, a, b, meshFirst);
    }
    return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
}

}  // namespace engine
