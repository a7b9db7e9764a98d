/*
 * Swaps the shared queue out under the lock and runs the tasks without it, so a task may itself
 * post.
 */
#include "engine/services/main_thread_queue.h"

#include <iterator>
#include <utility>

namespace engine {

void MainThreadQueue::post(Task task)
{
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain(const std::function<void(Task&)>& run)
{
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    while (!batch.empty()) {
        Task task = std::move(batch.front());
        batch.pop_front();
        try {
            run(task);
        } catch (...) {
            // The task that threw is already out of batch and is not retried: with A, B, C queued
            // and B throwing, only C returns.
            std::lock_guard lock(mutex_);
            tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin()),
                          std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

std::size_t MainThreadQueue::pending() const
{
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine
