/*
 * Offers ray queries and layer rules as static calls and forwards the work to the current engine's
 * PhysicsSystem. Rays are checked and scaled to unit length first, and without a system or a
 * usable ray the queries report no hit. Gravity and the layer table are static state kept outside
 * the system, so rules can be stored before one exists.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// A usable ray, or nothing when the direction or the distance cannot give a hit.
bool Normalized(const Ray& ray, float maxDistance, Ray& out) {
    const float length = glm::length(ray.direction);
    // Written as negated comparisons so that NaN, which fails every ordered test, is rejected too;
    // an infinite maxDistance passes.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return false;
    out = {ray.origin, ray.direction / length};
    return true;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    Ray unit;
    if (!physics || !Normalized(ray, maxDistance, unit)) return false;
    std::vector<RaycastHit> hits;
    physics->Raycast(unit, maxDistance, layerMask, false, hits);
    if (hits.empty()) return false;
    // Without the all flag the first record is taken as the nearest; nothing is sorted here,
    // unlike in RaycastAll.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    PhysicsSystem* physics = PhysicsSystem::Current();
    Ray unit;
    if (!physics || !Normalized(ray, maxDistance, unit)) return hits;
    physics->Raycast(unit, maxDistance, layerMask, true, hits);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    // Both rows change together to keep the table symmetric. From the default, ignoring layers 2
    // and 5 leaves row 2 at 0xFFFFFFDF and row 5 at 0xFFFFFFFB.
    const auto bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        layerContacts_[layerA] &= ~bitB;
        layerContacts_[layerB] &= ~bitA;
    } else {
        layerContacts_[layerA] |= bitB;
        layerContacts_[layerB] |= bitA;
    }
    if (auto* physics = PhysicsSystem::Current()) physics->LayerRulesChanged();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (layerContacts_[layerA] & (1u << layerB)) == 0;
}

void Physics::SyncTransforms() {
    if (auto* physics = PhysicsSystem::Current()) physics->SyncIfChanged();
}

void Physics::ResetSettings() {
    gravity = kDefaultGravity;
    layerContacts_.fill(kAllLayers);
}

}  // namespace engine
