/*
 * Runs a headless session as a loop: Hands chooses the input for a frame, the session steps once,
 * and this repeats until the frame count is reached or a signal sets stopAsked. The overload that
 * takes a file opens the store and hands over to the one that takes a store, which holds the loop.
 * A last commit follows the loop and comes before the report and the exit code, so both take its
 * outcome into account.
 */
#include "driver/drive.h"

#include <csignal>
#include <memory>
#include <ostream>

#include "driver/frame_record.h"
#include "driver/monkey.h"
#include "driver/player.h"
#include "driver/resident_memory.h"
#include "engine/services/sqlite_preferences.h"
#include "engine/services/stderr_log.h"

namespace driver {
namespace {

// Set from a signal handler, hence volatile sig_atomic_t and a handler that does nothing else. The
// loop reads it between frames, so a frame under way is finished and the final commit and report
// still happen.
volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int) { stopAsked = 1; }

// Who presses what in each frame: the player, the monkey, or each in turn for a while.
class Hands {
public:
    // The seeds differ by one so that the two generators do not draw the same sequence.
    Hands(DriveOptions::Mode mode, std::uint32_t seed) : mode_(mode), player_(seed), monkey_(seed + 1) {}

    void act(Session& session)
    {
        if (monkeysTurn(session.frames())) {
            if (session.frames() % 4 == 0) monkey_.act(session.engine);
        } else {
            player_.act(session);
        }
    }

private:
    static constexpr std::uint64_t turnFrames = 20000;

    bool monkeysTurn(std::uint64_t frame) const
    {
        // In mixed mode frames 0 to 19999 are the player's, 20000 to 39999 the monkey's, and from
        // 40000 the player has its turn again.
        if (mode_ == DriveOptions::Mode::mixed) return frame / turnFrames % 2 == 1;
        return mode_ == DriveOptions::Mode::monkey;
    }

    DriveOptions::Mode mode_;
    Player player_;
    Monkey monkey_;
};

void report(const Session& session, std::size_t memoryAtStart, std::ostream& out)
{
    out << "driven: " << session.frames() << " frames, " << session.preferences.commitsWithWrites()
        << " commits with writes, " << session.preferences.failedCommits() << " failed commits, "
        << session.restarts() << " restarts, " << session.log.faults() << " faults, "
        << session.preferences.formatFaults().size() << " writes out of format, memory "
        << memoryAtStart << " KB at the start and " << residentKilobytes() << " KB at the end\n";
    for (const std::string& fault : session.preferences.formatFaults()) out << "out of format: " << fault << "\n";
}

}  // namespace

int drive(const DriveOptions& options, const std::filesystem::path& storeFile, std::ostream& out, std::ostream& err)
{
    // Declared before the store, so it is destroyed after the store that was given it.
    engine::StderrLog storeLog;
    engine::SqlitePreferences store(storeFile, storeLog);
    if (store.status().kind == engine::PreferenceStatus::Kind::lockedByAnotherInstance) {
        err << "lexigrid: another run of the game is using " << storeFile.string() << "; not driving it\n";
        return 1;
    }
    return drive(options, store, out);
}

int drive(const DriveOptions& options, engine::Preferences& store, std::ostream& out)
{
    Session session(store, options.seed, options.secondsPerDay);
    std::unique_ptr<FrameRecorder> recorder;
    if (options.record) {
        recorder = std::make_unique<FrameRecorder>(*options.record);
        session.preferences.onCommit(
            [&](const ProgressValues& values) { recorder->append({session.frames(), values}); });
    }
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    Hands hands(options.mode, options.seed);
    const std::size_t memoryAtStart = residentKilobytes();
    while (!stopAsked && (options.frames == 0 || session.frames() < options.frames)) {
        hands.act(session);
        session.step();
        if (options.memoryEvery > 0 && session.frames() % options.memoryEvery == 0) {
            out << "memory: frame " << session.frames() << ", " << residentKilobytes() << " KB" << std::endl;
        }
    }
    session.preferences.commit();
    report(session, memoryAtStart, out);
    const bool clean = session.log.faults() == 0 && session.preferences.formatFaults().empty() &&
                       session.preferences.failedCommits() == 0;
    return clean ? 0 : 2;
}

}  // namespace driver
