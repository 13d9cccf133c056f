/*
 * Runs posted jobs one at a time on a worker thread, fed by a queue under one mutex. Post wakes
 * the worker, Finish waits until the queue is empty and no job is running, and the destructor
 * drains the queue before it stops and joins the thread.
 */
#include "engine/background_work.h"

namespace engine {

// worker_ is the last member, so the mutex, conditions and queue exist before the thread uses
// them.
BackgroundWork::BackgroundWork() : worker_([this] { Work(); }) {}

BackgroundWork::~BackgroundWork() {
    Finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void BackgroundWork::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundWork::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundWork::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked so that others can post while the job runs; busy_ keeps Finish waiting although
        // the queue may be empty.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
