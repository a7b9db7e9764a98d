#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Hands work from other threads to the main thread. Any thread may post; the
// engine drains on the main thread at the start of each frame.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    void post(Task task);

    // Passes each task posted before this call to run, in posting order. Tasks
    // posted while draining wait for the next drain, so a task that posts
    // again cannot keep a frame busy forever. If run throws, the tasks not yet
    // run stay queued ahead of newer ones.
    void drain(const std::function<void(Task&)>& run);

    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace engine
