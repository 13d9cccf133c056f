// Background work: jobs run in the order posted, and all of them are done before the next scene
// is built and before the engine goes.
#include "engine/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/engine.h"

namespace {

// A job slow enough that nothing waiting for it could pass by luck.
void SlowStep(std::atomic<int>& done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ++done;
}

TEST(BackgroundWork, RunsJobsInOrderAndFinishWaitsForAll) {
    engine::BackgroundWork work;
    std::mutex mutex;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i)
        work.Post([&, i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::lock_guard lock(mutex);
            order.push_back(i);
        });
    work.Finish();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    work.Finish();  // nothing left: returns at once
}

TEST(BackgroundWork, TheNextSceneIsBuiltOnlyAfterEveryJobIsDone) {
    engine::Engine engine;
    auto system = std::make_unique<engine::BackgroundWork>();
    engine::BackgroundWork& work = *system;
    engine.AddSystem(std::move(system));
    std::atomic<int> done{0};
    int seenByBuild = -1;
    engine.RegisterScene(0, "first", [] {});
    engine.RegisterScene(1, "second", [&] { seenByBuild = done.load(); });
    engine.LoadNow(0);
    work.Post([&] { SlowStep(done); });
    work.Post([&] { SlowStep(done); });
    engine.RequestLoad(1, false);
    engine.Tick(0.02f);
    EXPECT_EQ(seenByBuild, 2);
}

TEST(BackgroundWork, GoingAwayFinishesWhatWasPosted) {
    std::atomic<int> done{0};
    {
        engine::BackgroundWork work;
        for (int i = 0; i < 3; ++i) work.Post([&] { SlowStep(done); });
    }
    EXPECT_EQ(done.load(), 3);
}

}  // namespace
