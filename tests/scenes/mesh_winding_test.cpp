// Every mesh the game's scenes draw one-sided winds its triangles the way its normals point
// (clockwise seen from outside), so culling back faces hides only what is behind.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

// Triangles of one sub-mesh whose front faces against their vertices' normals; triangles too
// small to cover a pixel of anything do not count.
int BackwardTriangles(const engine::Mesh& mesh, int subMesh) {
    const std::vector<std::uint32_t>& tris = mesh.GetTriangles(subMesh);
    int backward = 0;
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const auto a = tris[t], b = tris[t + 1], c = tris[t + 2];
        const engine::Vec3 ab = mesh.vertices[b] - mesh.vertices[a];
        const engine::Vec3 ac = mesh.vertices[c] - mesh.vertices[a];
        const engine::Vec3 face = glm::cross(ab, ac);
        const float size = glm::length(ab) + glm::length(ac);
        if (glm::length(face) <= 1e-6f * size * size) continue;
        const engine::Vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (glm::dot(face, normal) <= 0.0f) ++backward;
    }
    return backward;
}

void ExpectSceneWindsOutward(const std::string& scene) {
    int checked = 0;
    for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>(true)) {
        const auto* filter = renderer->gameObject().GetComponent<engine::MeshFilter>();
        const engine::MeshPtr mesh = filter ? filter->sharedMesh : nullptr;
        if (!mesh || mesh->open || mesh->normals.size() != mesh->vertices.size()) continue;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& materials = renderer->sharedMaterials;
            const bool oneSided = s < static_cast<int>(materials.size()) && materials[s] &&
                                  !materials[s]->drawsBothSides();
            if (!oneSided) continue;
            ++checked;
            EXPECT_EQ(BackwardTriangles(*mesh, s), 0)
                << scene << ": " << renderer->gameObject().name << " (mesh '" << mesh->name
                << "', sub-mesh " << s << ")";
        }
    }
    EXPECT_GT(checked, 10) << scene << " draws hardly anything one-sided";
}

class MeshWindingTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }
};

TEST_F(MeshWindingTest, EverySceneDrawsItsOneSidedMeshesWoundOutward) {
    struct Case {
        const char* name;
        int scene;
        int gameplayType;  // the crafting mode on show
    };
    const Case cases[] = {
        {"shop", scenes::kShop, 0},       {"thread", scenes::kCrafting, 1},
        {"beads", scenes::kCrafting, 2},  {"scoobie", scenes::kCrafting, 3},
        {"typing", scenes::kCrafting, 4}, {"pop-it", scenes::kPopit, 0},
        {"runner", scenes::kRunner, 0},
    };
    for (const Case& c : cases) {
        SetPref(keys::GameplayType, c.gameplayType);
        LoadScene(c.scene);
        Step(3);
        ExpectSceneWindsOutward(c.name);
    }
}

}  // namespace
