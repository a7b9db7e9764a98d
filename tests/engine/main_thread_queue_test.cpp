/*
 * Posts tasks to a queue, from one thread or several, empties it through runEach and compares what
 * ran with what was posted, including when a task posts another or throws.
 */
#include "engine/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

void runEach(MainThreadQueue& queue)
{
    queue.drain([](MainThreadQueue::Task& task) { task(); });
}

TEST(MainThreadQueue, RunsInPostingOrderAndLeavesLaterPostsForTheNextDrain)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([&] {
        ran.push_back(2);
        // Posted while the drain is running, so it stays pending; a task that keeps posting itself
        // cannot hold one drain open forever.
        queue.post([&] { ran.push_back(3); });
    });

    runEach(queue);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 1u);

    runEach(queue);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, TakesPostsFromManyThreadsEachOnce)
{
    constexpr int threads = 8;
    constexpr int postsPerThread = 1000;
    MainThreadQueue queue;
    std::vector<int> count(threads, 0);
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < postsPerThread; ++i) queue.post([&count, t] { ++count[t]; });
        });
    }
    // With the posters joined, no post can arrive during the drain and be left for the next one,
    // so the counts are exact.
    for (auto& poster : posters) poster.join();

    runEach(queue);
    EXPECT_EQ(count, std::vector<int>(threads, postsPerThread));
}

TEST(MainThreadQueue, AFailingRunKeepsTheRestAheadOfNewerPosts)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([] { throw std::runtime_error("fault"); });
    queue.post([&] { ran.push_back(2); });
    EXPECT_THROW(runEach(queue), std::runtime_error);

    queue.post([&] { ran.push_back(3); });
    // The task that threw is not run again, and 2 keeps its place before 3.
    runEach(queue);
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace engine
