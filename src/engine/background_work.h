// Work a frame need not wait for (encoding and writing pictures), done in the order posted on
// one worker thread. Everything posted is finished before the next scene is built and before the
// engine goes, so a scene always finds whole the files the one before it wrote.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/engine.h"

namespace engine {

class BackgroundWork : public EngineSystem {
  public:
    BackgroundWork();
    ~BackgroundWork() override;

    // The job runs on the worker; it must not touch scene objects or the GL context.
    void Post(std::function<void()> job);
    // Waits until every job posted so far has run.
    void Finish();

    void BeforeSceneUnload() override { Finish(); }

  private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
