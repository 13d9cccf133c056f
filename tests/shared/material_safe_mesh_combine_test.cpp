// Merging a finished piece into one mesh with one sub-mesh per material name.
#include "shared/material_safe_mesh_combine.h"

#include "engine/mesh_renderer.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Vec3;
using Utility::MaterialSafeMeshCombine;

namespace {

// One triangle per sub-mesh, three vertices each, offset so sources can be told apart.
engine::MeshPtr Triangles(int subMeshes, float offset = 0.0f) {
    // Each pass adds its own three vertices, so the mesh ends with three times as many vertices as
    // sub-meshes and no vertex is shared between sub-meshes.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetSubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s) {
        // The count is taken before the insert, so the indices point at the vertices about to be
        // added: sub-mesh 0 uses 0, 1, 2 and sub-mesh 1 uses 3, 4, 5.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(),
                              {Vec3(offset, 0, 0), Vec3(offset, 1, 0), Vec3(offset + 1, 0, 0)});
        mesh->SetTriangles({base, base + 1, base + 2}, s);
    }
    return mesh;
}

// Each call makes a separate object, so two materials can carry one name and still differ by
// pointer and color. The grouping test depends on that.
MaterialPtr Mat(const char* name, engine::Vec4 color = engine::Vec4(1.0f)) {
    auto m = std::make_shared<Material>(name);
    m->setColor(color);
    return m;
}

// A component that has nothing to do with drawing, used to see that a kept source loses no more
// than its filter and renderer.
class Marker : public engine::Behaviour {};

class MeshCombineTest : public testing_support::GameFixture {
  protected:
    // A null parent makes a root object. The mesh may be null and the material count need not
    // match the sub-mesh count, which is how the tests build sources that the merge has to reject.
    GameObject* Piece(const char* name, GameObject* parent, engine::MeshPtr mesh,
                      std::vector<MaterialPtr> materials) {
        GameObject* o = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        o->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
        o->AddComponent<MeshRenderer>()->setMaterials(std::move(materials));
        return o;
    }
    GameObject* target = nullptr;
    // The target starts with no filter and no renderer, so in most tests the ones read back
    // afterwards were added by the merge.
    void SetUp() override { target = GameObject::Create("Target"); }
};

TEST_F(MeshCombineTest, OneSubMeshPerMaterialNameInFirstMetOrder) {
    const MaterialPtr redThread = Mat("Thread", {1, 0, 0, 1});
    Piece("A", target, Triangles(1), {redThread});
    // Materials pair with sub-meshes by position: Bead goes with sub-mesh 0 of this piece and the
    // blue Thread with sub-mesh 1. Over both pieces the names are met in the order Thread, Bead.
    Piece("B", target, Triangles(2, 5), {Mat("Bead"), Mat("Thread", {0, 0, 1, 1})});
    MeshFilter* filter = MaterialSafeMeshCombine::MeshCombine(target, false, {});
    ASSERT_NE(filter, nullptr);
    const Mesh& merged = *filter->sharedMesh;
    ASSERT_EQ(merged.subMeshCount(), 2);
    // Three indices from A plus three from the second sub-mesh of B make six. Grouping by pointer
    // instead of by name would give three sub-meshes.
    EXPECT_EQ(merged.GetTriangles(0).size(), 6u) << "both 'Thread' parts share sub-mesh 0";
    EXPECT_EQ(merged.GetTriangles(1).size(), 3u);
    const auto& materials = target->GetComponent<MeshRenderer>()->sharedMaterials;
    ASSERT_EQ(materials.size(), 2u);
    // This compares pointers, not names: the red material from A must win over the blue one of the
    // same name from B.
    EXPECT_EQ(materials[0], redThread) << "drawn with the material met first";
    EXPECT_EQ(materials[1]->name, "Bead");
}

TEST_F(MeshCombineTest, VerticesComeOutInTheTargetsFrameAndThePoseIsRestored) {
    // Move, turn and scale are all set away from their defaults, so vertices left in world space
    // would show up as wrong numbers below.
    target->transform().setPosition(Vec3(10, 0, 0));
    target->transform().setEulerAngles(Vec3(0, 90, 0));
    target->transform().setLocalScale(Vec3(2.0f));
    GameObject* part = Piece("Part", target, Triangles(1), {Mat("M")});
    part->transform().setLocalPosition(Vec3(0, 3, 0));
    MaterialSafeMeshCombine::MeshCombine(target, false, {});
    const Mesh& merged = *target->GetComponent<MeshFilter>()->sharedMesh;
    ASSERT_EQ(merged.vertices.size(), 3u);
    // Vertex 1 is (0,1,0) in the part, so its height in the target's frame is 1 + 3 = 4. In world
    // space the target's scale of 2 would make it 8; the turn about y does not affect height.
    EXPECT_NEAR(merged.vertices[1].y, 4.0f, 1e-4f);  // local (0,1,0) lifted by the part's 3
    // Position and angle are compared with a tolerance because they pass through floating-point
    // math, while the scale has to come back exactly.
    EXPECT_NEAR(glm::length(target->transform().position() - Vec3(10, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(target->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(target->transform().localScale(), Vec3(2.0f));
}

TEST_F(MeshCombineTest, ATargetWithItsOwnMeshContributesFirstAndIsKept) {
    // The bare target from SetUp is removed first, and the Step gives that a frame to take effect,
    // so the later search by name can only find the new target.
    engine::Destroy(target);
    Step();
    target = Piece("Target", nullptr, Triangles(1, 100), {Mat("Own")});
    Piece("Child", target, Triangles(1), {Mat("Other")});
    // Passing true disposes of the sources. The target is a source here too, and it must survive
    // because it carries the result.
    MaterialSafeMeshCombine::MeshCombine(target, true, {});
    Step();
    ASSERT_NE(GameObject::Find("Target"), nullptr);
    const Mesh& merged = *target->GetComponent<MeshFilter>()->sharedMesh;
    // The target's own vertices start at x = 100 and the child's at 0, so the first merged vertex
    // tells which mesh was added first.
    EXPECT_EQ(merged.vertices.front().x, 100.0f);
    EXPECT_EQ(target->GetComponent<MeshRenderer>()->sharedMaterials[0]->name, "Own");
    // A second filter would mean the result was put beside the target's old one instead of taking
    // its place.
    EXPECT_EQ(target->GetComponents<MeshFilter>().size(), 1u);
}

TEST_F(MeshCombineTest, DestroyingSourcesKeepsTheirLooseChildrenOnTheTarget) {
    GameObject* source = Piece("Source", target, Triangles(1), {Mat("M")});
    // Holder has no mesh, so it is not a source, but it sits below one. Destroying Source without
    // moving it out first would take it along.
    GameObject* holder = GameObject::Create("Holder", &source->transform());
    holder->transform().setPosition(Vec3(1, 2, 3));
    // A source below another source gets no such rescue: it has been merged and goes with the
    // rest.
    Piece("NestedSource", source, Triangles(1), {Mat("M")});
    MaterialSafeMeshCombine::MeshCombine(target, true, {});
    Step();
    EXPECT_EQ(GameObject::Find("Source"), nullptr);
    EXPECT_EQ(GameObject::Find("NestedSource"), nullptr);
    ASSERT_NE(GameObject::Find("Holder"), nullptr);
    // The rescued child hangs directly under the target, and its world position must be the same
    // as before the merge.
    EXPECT_EQ(holder->transform().parent(), &target->transform());
    EXPECT_NEAR(glm::length(holder->transform().position() - Vec3(1, 2, 3)), 0.0f, 1e-4f);
}

TEST_F(MeshCombineTest, KeepingSourcesStripsOnlyTheirDrawing) {
    GameObject* source = Piece("Source", target, Triangles(1), {Mat("M")});
    source->AddComponent<Marker>();
    // With false the source objects stay, but their filter and renderer go, since otherwise the
    // same triangles would be drawn twice.
    MaterialSafeMeshCombine::MeshCombine(target, false, {});
    Step();
    ASSERT_NE(GameObject::Find("Source"), nullptr);
    EXPECT_EQ(source->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(source->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(source->GetComponent<Marker>(), nullptr);
}

TEST_F(MeshCombineTest, InactiveAndIgnoredObjectsAreNeitherMergedNorDisposed) {
    GameObject* hidden = Piece("Hidden", target, Triangles(1), {Mat("M")});
    hidden->SetActive(false);
    GameObject* ignored = Piece("Ignored", target, Triangles(1), {Mat("M")});
    // Only the parent is named in the ignore list, so this piece checks that the whole branch
    // below an ignored object is left alone.
    Piece("BelowIgnored", ignored, Triangles(1), {Mat("M")});
    Piece("Used", target, Triangles(1), {Mat("M")});
    MaterialSafeMeshCombine::MeshCombine(target, true, {ignored});
    Step();
    // Used brings the only three vertices; one more merged piece would make at least six.
    EXPECT_EQ(target->GetComponent<MeshFilter>()->sharedMesh->vertices.size(), 3u);
    EXPECT_NE(hidden->GetComponent<MeshFilter>(), nullptr);
    EXPECT_NE(GameObject::Find("Ignored"), nullptr);
    EXPECT_NE(GameObject::Find("BelowIgnored"), nullptr);
    EXPECT_EQ(GameObject::Find("Used"), nullptr);
}

TEST_F(MeshCombineTest, MismatchedOrIncompleteSourcesAreLeftOutButStillDisposed) {
    // Two sub-meshes with a single material leave the second one without a name to group by, so
    // the whole piece is left out, not just its second half.
    Piece("TwoSubMeshesOneMaterial", target, Triangles(2), {Mat("M")});
    GameObject* noRenderer = GameObject::Create("NoRenderer", &target->transform());
    noRenderer->AddComponent<MeshFilter>()->sharedMesh = Triangles(1);
    Piece("NoMesh", target, nullptr, {Mat("M")});
    Piece("Good", target, Triangles(1, 7), {Mat("Good")});
    MaterialSafeMeshCombine::MeshCombine(target, true, {});
    Step();
    const Mesh& merged = *target->GetComponent<MeshFilter>()->sharedMesh;
    // The rejected pieces named M must not leave an empty sub-mesh or a material slot behind, so
    // Good has sub-mesh 0 to itself.
    ASSERT_EQ(merged.subMeshCount(), 1);
    EXPECT_EQ(merged.vertices.front().x, 7.0f);
    // Disposal does not depend on having been merged: the three rejected pieces are removed along
    // with the good one.
    for (const char* gone : {"TwoSubMeshesOneMaterial", "NoRenderer", "NoMesh", "Good"})
        EXPECT_EQ(GameObject::Find(gone), nullptr) << gone;
}

TEST_F(MeshCombineTest, NothingToMergeGivesAnEmptyMesh) {
    // With no sources the target still gets a filter, a mesh and a renderer, so callers can read
    // the result without a null check on the mesh.
    MaterialSafeMeshCombine::MeshCombine(target, false, {});
    EXPECT_EQ(target->GetComponent<MeshFilter>()->sharedMesh->subMeshCount(), 0);
    EXPECT_TRUE(target->GetComponent<MeshRenderer>()->sharedMaterials.empty());
}

TEST_F(MeshCombineTest, LargeMergesKeepEveryIndex) {
    auto big = std::make_shared<Mesh>();
    // 70000 vertices are more than a 16-bit index can address (65535 at most), so a narrowed index
    // would wrap around.
    big->vertices.resize(70000, Vec3(0.0f));
    std::vector<std::uint32_t> tris;
    // The last full triangle starts at 69996 and ends at index 69998; vertex 69999 is left unused.
    for (std::uint32_t i = 0; i + 2 < 70000; i += 3) tris.insert(tris.end(), {i, i + 1, i + 2});
    big->SetTriangles(tris, 0);
    // Both pieces share one mesh object, so the merge must read its sources without changing them.
    Piece("Big1", target, big, {Mat("M")});
    Piece("Big2", target, big, {Mat("M")});
    MaterialSafeMeshCombine::MeshCombine(target, false, {});
    const Mesh& merged = *target->GetComponent<MeshFilter>()->sharedMesh;
    EXPECT_EQ(merged.vertices.size(), 140000u);
    // The last index of the second copy is 69998 shifted by the 70000 vertices of the first, which
    // gives 139998.
    EXPECT_EQ(merged.GetTriangles(0).back(), 139998u);
}

}  // namespace
