// The content cache: one item per key, made once, even when makers ask it for their parts, and
// textures prepared ahead on a worker.
#include "content/content_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"

namespace content_test {
namespace {

using content::ContentCache;

// Exercises the cache through makers that count their calls, so a test can tell a kept item from
// one made again. An asker passes a key and a maker; the maker runs when no kept or prepared item
// answers for that key. Textures can also be queued with PrepareTextures, after which Texture
// collects the worker's result. Clear empties the cache and waits for work under way.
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

    // A maker that returns null leaves no entry, so the second request runs it again and the count
    // reaches 2.
    int tries = 0;
    auto fail = [&] {
        ++tries;
        return engine::MaterialPtr();
    };
    EXPECT_FALSE(cache.Material("broken", fail));
    EXPECT_FALSE(cache.Material("broken", fail));
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(cache.Contains("broken"));
    // With nothing kept under the key and no maker to call, the answer is null.
    EXPECT_FALSE(cache.Mesh("never asked", nullptr));
}

TEST(ContentCacheTest, AMakerMayAskForItsParts) {
    ContentCache cache;
    const engine::MaterialPtr wood = cache.Material("wood", [&] {
        auto m = std::make_shared<engine::Material>("Wood");
        // This asks the cache for a texture while the Material call is still running, so the cache
        // must allow a maker to re-enter it. The shared name "wood" does not clash, since each
        // kind has its own keys.
        m->setMainTexture(cache.Texture("wood", [] {
            return content::MakeWood(engine::Vec4(1.0f), engine::Vec4(0, 0, 0, 1));
        }));
        return m;
    });
    ASSERT_TRUE(wood);
    // The null maker shows that the texture was kept by the nested call.
    EXPECT_EQ(wood->mainTexture(), cache.Texture("wood", nullptr));
}

TEST(ContentCacheTest, ClearLetsItemsGoAndMakesThemAfresh) {
    ContentCache cache;
    // Only a weak pointer is held here, so the cache is the mesh's sole owner and expiry proves
    // that Clear released it.
    std::weak_ptr<engine::Mesh> old = cache.Mesh("box", [] { return content::MakeBox(); });
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(cache.Mesh("box", [] { return content::MakeBox(); }));
}

// Prepared textures are made off the main thread, handed out under their key without the
// asker's maker running, and made only once even when asked to be prepared again.
TEST(ContentCacheTest, APreparedTextureIsTakenFromTheWorker) {
    ContentCache cache;
    std::atomic<int> made{0};
    std::thread::id maker;
    auto makeWood = [&] {
        ++made;
        maker = std::this_thread::get_id();
        return content::MakeWood(engine::Vec4(1.0f), engine::Vec4(0, 0, 0, 1));
    };
    cache.PrepareTextures({{"wood", makeWood}, {"dot", [] { return content::MakeSoftDot(); }}});
    cache.PrepareTextures({{"wood", makeWood}});  // on its way already
    // Has to hold until Texture takes the item, whether or not the worker has already finished.
    EXPECT_TRUE(cache.Preparing("wood"));
    int askerMade = 0;
    const engine::TexturePtr wood = cache.Texture("wood", [&] {
        ++askerMade;
        return engine::TexturePtr();
    });
    ASSERT_TRUE(wood);
    EXPECT_EQ(askerMade, 0);
    EXPECT_EQ(made.load(), 1);
    EXPECT_NE(maker, std::this_thread::get_id());
    EXPECT_FALSE(cache.Preparing("wood"));
    EXPECT_EQ(cache.Texture("wood", nullptr), wood);
    const engine::TexturePtr fresh =
        content::MakeWood(engine::Vec4(1.0f), engine::Vec4(0, 0, 0, 1));
    EXPECT_EQ(wood->pixels(), fresh->pixels()) << "the same picture as one made here";
    cache.PrepareTextures({{"wood", makeWood}});  // kept already
    EXPECT_FALSE(cache.Preparing("wood"));
    EXPECT_EQ(made.load(), 1);
}

TEST(ContentCacheTest, APreparedNullFallsBackAndClearWaitsForTheWorker) {
    ContentCache cache;
    cache.PrepareTextures({{"none", [] { return engine::TexturePtr(); }}});
    EXPECT_TRUE(cache.Texture("none", [] { return content::MakeSolid(engine::Vec4(1.0f)); }))
        << "the asker's maker makes what the worker could not";
    // The worker writes this local through a reference, so Clear must let the slow maker finish;
    // the 20 ms sleep makes an early return show up as false.
    std::atomic<bool> finished{false};
    cache.PrepareTextures({{"slow", [&] {
                                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                finished = true;
                                return content::MakeSolid(engine::Vec4(1.0f));
                            }}});
    cache.Clear();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(cache.Preparing("slow"));
    EXPECT_EQ(cache.size(), 0u);
}

TEST(ContentCacheTest, CacheIsOneForTheProcess) {
    EXPECT_EQ(&content::Cache(), &content::Cache());
}

}  // namespace
}  // namespace content_test
