/*
 * Turns live particles into quads facing each camera. CollectQuads gathers the enabled systems
 * that have live particles, then hands the same list to LayerFor for each enabled camera. LayerFor
 * pairs each quad with its depth, sorts across all the systems the camera sees and moves the quads
 * into one world-space layer. Systems without a texture of their own share one dot, built on first
 * use.
 */
#include "engine/effects/particle_quad_source.h"

#include <algorithm>
#include <memory>

#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr int kDotSize = 64;

struct FacingQuad {
    float distance;
    Quad quad;
};

void AddFacing(const ParticleSystem& system, const Camera& cam, std::vector<FacingQuad>& out) {
    const Transform& eye = cam.transform();
    const Vec3 right = eye.right(), up = eye.up(), forward = eye.forward();
    const TexturePtr texture = system.texture ? system.texture : SoftDotTexture();
    for (const Particle& p : system.particles()) {
        const Vec3 centre = system.WorldPosition(p);
        const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Quad q;
        q.corners[0] = centre - r - u;
        q.corners[1] = centre + r - u;
        q.corners[2] = centre + r + u;
        q.corners[3] = centre - r + u;
        q.texture = texture;
        q.color = system.ColorOf(p);
        q.material = system.material;
        // Depth runs along the view axis, not straight to the centre: a particle 3 to the side and
        // 4 ahead counts as 4, not 5.
        out.push_back(FacingQuad{glm::dot(centre - eye.position(), forward), std::move(q)});
    }
}

QuadLayer LayerFor(const Camera& cam, const std::vector<ParticleSystem*>& systems) {
    std::vector<FacingQuad> facing;
    for (const ParticleSystem* s : systems)
        if (cam.Sees(s->gameObject().layer())) AddFacing(*s, cam, facing);
    // One sort over all systems lets their particles interleave by depth. Being stable, it keeps
    // particles of equal depth in the order they were gathered.
    std::stable_sort(facing.begin(), facing.end(), [](const FacingQuad& a, const FacingQuad& b) {
        return a.distance > b.distance;
    });
    QuadLayer layer;
    layer.space = QuadLayer::Space::World;
    layer.camera = const_cast<Camera*>(&cam);
    for (FacingQuad& f : facing) layer.quads.push_back(std::move(f.quad));
    return layer;
}

}  // namespace

TexturePtr SoftDotTexture() {
    static const TexturePtr dot = [] {
        auto t = std::make_shared<Texture>(kDotSize, kDotSize, Vec4(1.0f, 1.0f, 1.0f, 0.0f));
        t->name = "SoftDot";
        const float half = kDotSize * 0.5f;
        for (int y = 0; y < kDotSize; ++y)
            for (int x = 0; x < kDotSize; ++x) {
                const Vec2 off((x + 0.5f - half) / half, (y + 0.5f - half) / half);
                // Halfway to the edge the dot product is 0.25, so fall is 0.75 and alpha about
                // 0.56; the corners lie beyond 1 and clamp to zero.
                const float fall = std::max(0.0f, 1.0f - glm::dot(off, off));
                t->SetPixel(x, y, Vec4(1.0f, 1.0f, 1.0f, fall * fall));
            }
        t->MarkChanged();
        return t;
    }();
    return dot;
}

void ParticleQuadSource::CollectQuads(std::vector<QuadLayer>& out) {
    std::vector<ParticleSystem*> live;
    for (ParticleSystem* s : FindObjectsOfType<ParticleSystem>())
        if (s->isActiveAndEnabled() && s->IsAlive()) live.push_back(s);
    if (live.empty()) return;
    for (Camera* cam : FindObjectsOfType<Camera>()) {
        if (!cam->isActiveAndEnabled()) continue;
        QuadLayer layer = LayerFor(*cam, live);
        if (!layer.quads.empty()) out.push_back(std::move(layer));
    }
}

}  // namespace engine
