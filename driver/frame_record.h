#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "driver/progress_values.h"

namespace driver {

// One committed frame: its number in the run that reached it and its progress values.
struct RecordedFrame {
    std::uint64_t frame = 0;
    ProgressValues values;
};

// Appends frames to a record file, one line each, each on the disk before append returns. Runs
// on the same file add to it.
class FrameRecorder {
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit FrameRecorder(const std::filesystem::path& file);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // Throws std::runtime_error when the line cannot be written in full.
    void append(const RecordedFrame& frame);

private:
    int fd_;
};

// The frames of a record file, in order. A last line cut short (its writer was killed) is
// left out; any other line that does not read throws std::runtime_error.
std::vector<RecordedFrame> readFrameRecord(const std::filesystem::path& file);

}  // namespace driver
