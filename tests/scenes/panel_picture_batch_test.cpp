// Panel pictures asked for while a batch is open are painted once, on a worker, and reach every
// sprite that asked for them when the batch closes; with no batch open they are painted at once.
#include "scenes/panel_picture_batch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "content/content_cache.h"

namespace {

using scenes::kit::PanelPictureBatch;

struct Painter {
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::thread::id> paintedOn = std::make_shared<std::thread::id>();
    std::function<engine::TexturePtr()> Maker(float shade) const {
        return [calls = calls, on = paintedOn, shade] {
            ++*calls;
            *on = std::this_thread::get_id();
            return std::make_shared<engine::Texture>(4, 4, engine::Vec4(shade));
        };
    }
};

class PanelPictureBatchTest : public testing::Test {
  protected:
    void SetUp() override { content::Cache().Clear(); }
    void TearDown() override { content::Cache().Clear(); }
};

TEST_F(PanelPictureBatchTest, EachPictureIsPaintedOnceAndSharedByItsSprites) {
    struct Case {
        const char* name;
        bool batched;
    };
    for (const Case& c : {Case{"at once", false}, Case{"batched", true}}) {
        content::Cache().Clear();
        Painter painter;
        engine::SpritePtr first, second, other;
        {
            std::optional<PanelPictureBatch> batch;
            if (c.batched) batch.emplace();
            first = PanelPictureBatch::Sprite("test/a", painter.Maker(0.2f));
            second = PanelPictureBatch::Sprite("test/a", painter.Maker(0.2f));
            other = PanelPictureBatch::Sprite("test/b", Painter().Maker(0.6f));
            if (c.batched) {
                const PanelPictureBatch inner;  // closing an inner batch hands out nothing yet
            }
            EXPECT_EQ(first->texture == nullptr, c.batched) << c.name;
        }
        ASSERT_TRUE(first->texture && other->texture) << c.name;
        EXPECT_EQ(first->texture, second->texture) << c.name;
        EXPECT_EQ(first->texture, content::Cache().Texture("test/a", nullptr)) << c.name;
        EXPECT_EQ(*painter.calls, 1) << c.name << ": painted again instead of taken";
        EXPECT_EQ(*painter.paintedOn != std::this_thread::get_id(), c.batched) << c.name;
        EXPECT_NEAR(first->texture->GetPixel(1, 1).r, 0.2f, 0.01f) << c.name;
        EXPECT_NEAR(other->texture->GetPixel(1, 1).r, 0.6f, 0.01f) << c.name;
    }
}

// A picture kept before the batch opened is handed out at once, not painted again.
TEST_F(PanelPictureBatchTest, AKeptPictureIsHandedOutAtOnce) {
    Painter painter;
    const engine::TexturePtr kept = content::Cache().Texture("test/kept", painter.Maker(0.4f));
    const PanelPictureBatch batch;
    EXPECT_EQ(PanelPictureBatch::Sprite("test/kept", painter.Maker(0.4f))->texture, kept);
    EXPECT_EQ(*painter.calls, 1);
}

}  // namespace
