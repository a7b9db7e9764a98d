#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <string>

#include "store_files.h"

namespace engine {
namespace {

// The last frame a child committed, in memory the parent shares with its children.
class SharedCounter {
public:
    SharedCounter()
        : value_(static_cast<std::atomic<int>*>(
              mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))
    {
        if (value_ == MAP_FAILED) throw std::runtime_error("mmap failed");
        new (value_) std::atomic<int>(0);
    }
    ~SharedCounter() { munmap(value_, sizeof(std::atomic<int>)); }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;

    std::atomic<int>& operator*() const { return *value_; }

private:
    std::atomic<int>* value_;
};

bool running(pid_t child)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Polls until `reached` holds; false when the child ended first or took longer than only a
// stuck child takes.
bool waitUntil(pid_t child, const std::function<bool()>& reached)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!reached()) {
        if (!running(child) || std::chrono::steady_clock::now() > giveUp) return false;
        usleep(100);
    }
    return true;
}

// A game run that commits a frame of three writes as fast as it can, until it is killed.
[[noreturn]] void commitFramesForever(const std::filesystem::path& file, std::atomic<int>& started,
                                      std::atomic<int>& committed)
{
    ++started;
    try {
        RecordingLog log;
        SqlitePreferences store(file, log);
        for (int frame = store.getInt("frame") + 1;; ++frame) {
            store.setInt("frame", frame);
            store.setString("copy", std::to_string(frame));
            store.setInt("negated", -frame);
            store.commit();
            committed = frame;
        }
    } catch (...) {
        _exit(2);
    }
}

TEST_F(SqlitePreferencesFile, RandomKillsOfARunCommittingEveryFrameLoseNoCommittedFrame)
{
    SharedCounter started;
    SharedCounter committed;
    std::mt19937 random(20240307);
    int frame = 0;
    for (int kill = 1; kill <= 30; ++kill) {
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) commitFramesForever(file(), *started, *committed);
        // Every other run is killed at any moment from its start, most often in its open; the
        // rest once they have committed a frame of their own, as a run usually dies.
        const bool reached = kill % 2 == 0 ? waitUntil(pid, [&] { return *committed != frame; })
                                           : waitUntil(pid, [&] { return *started == kill; });
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before its kill";
        ASSERT_TRUE(reached) << "the child got nowhere in three minutes";

        RecordingLog log;
        SqlitePreferences store(file(), log);
        const int reported = *committed;
        frame = store.getInt("frame");
        SCOPED_TRACE("kill " + std::to_string(kill) + " after frame " + std::to_string(reported));
        EXPECT_TRUE(frame == reported || frame == reported + 1) << "holds frame " << frame;
        EXPECT_EQ(store.getString("copy"), frame == 0 ? "" : std::to_string(frame));
        EXPECT_EQ(store.getInt("negated"), -frame);
        EXPECT_NE(store.status().kind, PreferenceStatus::Kind::damagedMovedAside);
        EXPECT_NE(store.status().kind, PreferenceStatus::Kind::damagedLogCopiedAside);
        EXPECT_TRUE(log.lines().empty());
        // A run killed between its commit and its report left the report one frame behind.
        *committed = frame;
    }
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_GE(frame, 15) << "the runs committed too few frames to mean anything";
}

}  // namespace
}  // namespace engine
