#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "lexigrid_process.h"

// Waiting for what a run of the game has done rather than for a time, so that a slow or busy
// machine only makes the tests take longer. Only a run that is truly stuck makes them give up.
inline constexpr std::chrono::minutes kStuckAfter{3};

// Polls until `reached` holds; false when the run ended first or kStuckAfter passed.
inline bool waitUntil(LexigridProcess& run, const std::function<bool()>& reached)
{
    const auto giveUp = std::chrono::steady_clock::now() + kStuckAfter;
    while (!reached()) {
        if (!run.running() || std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The whole lines written to the end of a file since this object was made.
class FileGrowth {
public:
    explicit FileGrowth(std::filesystem::path file) : file_(std::move(file))
    {
        std::error_code missing;
        const auto size = std::filesystem::file_size(file_, missing);
        from_ = missing ? 0 : static_cast<std::streamoff>(size);
    }

    std::size_t lines() const
    {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(from_);
        return static_cast<std::size_t>(
            std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
    }

private:
    std::filesystem::path file_;
    std::streamoff from_ = 0;
};
