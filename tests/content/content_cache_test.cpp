// The content cache: one item per key, made once, even when makers ask it for their parts.
#include "content/content_cache.h"

#include <gtest/gtest.h>

#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"

namespace content_test {
namespace {

using content::ContentCache;

// Checks the cache from outside, by counting how often a maker runs and by comparing the pointers
// handed back. Most tests use their own local cache, so nothing stored in one can satisfy a lookup
// in another; the last test looks at the shared one. A lookup either returns the stored item or
// runs the maker passed with it, so a null maker serves as a pure lookup.
TEST(ContentCacheTest, MakesAnItemOnceAndHandsOutTheSameOne) {
    ContentCache cache;
    int made = 0;
    auto makeBox = [&] {
        ++made;
        return content::MakeBox();
    };
    const engine::MeshPtr first = cache.Mesh("box", makeBox);
    const engine::MeshPtr again = cache.Mesh("box", makeBox);
    EXPECT_EQ(first, again);
    EXPECT_EQ(made, 1);
    EXPECT_NE(cache.Mesh("other box", makeBox), first);
    EXPECT_EQ(made, 2);
}

TEST(ContentCacheTest, KindsAreKeptApartAndNullsAreNotKept) {
    ContentCache cache;
    cache.Mesh("thing", [] { return content::MakeQuad(); });
    EXPECT_TRUE(cache.Texture("thing", [] { return content::MakeSolid(engine::Vec4(1.0f)); }));
    EXPECT_EQ(cache.size(), 2u);

    // A maker that returns null leaves no entry behind, so the second request runs it again and
    // the count reaches 2.
    int tries = 0;
    auto fail = [&] {
        ++tries;
        return engine::MaterialPtr();
    };
    EXPECT_FALSE(cache.Material("broken", fail));
    EXPECT_FALSE(cache.Material("broken", fail));
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(cache.Contains("broken"));
    // With no stored item and no maker there is nothing to return, so the result is null.
    EXPECT_FALSE(cache.Mesh("never asked", nullptr));
}

TEST(ContentCacheTest, AMakerMayAskForItsParts) {
    ContentCache cache;
    const engine::MaterialPtr wood = cache.Material("wood", [&] {
        auto m = std::make_shared<engine::Material>("Wood");
        m->setMainTexture(cache.Texture("wood", [] {
            return content::MakeWood(engine::Vec4(1.0f), engine::Vec4(0, 0, 0, 1));
        }));
        return m;
    });
    ASSERT_TRUE(wood);
    // The null maker proves that the texture was stored while the material's own maker was still
    // running.
    EXPECT_EQ(wood->mainTexture(), cache.Texture("wood", nullptr));
}

TEST(ContentCacheTest, ClearLetsItemsGoAndMakesThemAfresh) {
    ContentCache cache;
    // A weak pointer is needed here: a shared one would keep the mesh alive after Clear and
    // expired() would stay false.
    std::weak_ptr<engine::Mesh> old = cache.Mesh("box", [] { return content::MakeBox(); });
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(cache.Mesh("box", [] { return content::MakeBox(); }));
}

TEST(ContentCacheTest, CacheIsOneForTheProcess) {
    EXPECT_EQ(&content::Cache(), &content::Cache());
}

}  // namespace
}  // namespace content_test
