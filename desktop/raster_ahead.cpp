/*
 * Collects jobs by source, starts one future per source, and hands out the results by key. A key
 * moves from asked, to started with its batch's index, to made, and is forgotten once taken. The
 * bookkeeping is touched by the calling thread alone; a job works on its own list and returns its
 * bitmaps through the future.
 */
#include "desktop/raster_ahead.h"

namespace desktop {
namespace {

// A thread of its own, or the waiting thread when no thread can be had.
constexpr auto onThreadOfItsOwn = std::launch::async | std::launch::deferred;

}  // namespace

void RasterAhead::add(const void* source, const std::string& key, std::function<Cropped()> make)
{
    if (batchOf_.contains(key) || !askedKeys_.insert(key).second) return;
    asked_[source].emplace_back(key, std::move(make));
}

void RasterAhead::start()
{
    for (auto& [source, jobs] : asked_) {
        // The index this batch is about to get; the keys are read before the jobs are moved into
        // the thread.
        for (const auto& job : jobs) batchOf_[job.first] = batches_.size();
        batches_.push_back(std::async(onThreadOfItsOwn, [jobs = std::move(jobs)] {
            std::vector<std::pair<std::string, Cropped>> made;
            for (const auto& [key, make] : jobs) made.emplace_back(key, make());
            return made;
        }));
    }
    asked_.clear();
    askedKeys_.clear();
}

std::optional<Cropped> RasterAhead::take(const std::string& key)
{
    const auto batch = batchOf_.find(key);
    if (batch == batchOf_.end()) return std::nullopt;
    auto& future = batches_.at(batch->second);
    if (future.valid()) {
        // The first take from a batch collects all its bitmaps, and the others wait in made_. If a
        // job threw, get() rethrows here and leaves the future invalid, so a later take of the
        // batch's keys finds nothing.
        for (auto& [made, bitmap] : future.get()) made_.emplace(made, std::move(bitmap));
    }
    batchOf_.erase(batch);
    auto found = made_.find(key);
    if (found == made_.end()) return std::nullopt;
    Cropped bitmap = std::move(found->second);
    made_.erase(found);
    return bitmap;
}

void RasterAhead::finish()
{
    // Waiting comes first, since running jobs may still be using their sources.
    for (auto& future : batches_) {
        if (future.valid()) future.wait();
    }
    batches_.clear();
    batchOf_.clear();
    made_.clear();
    asked_.clear();
    askedKeys_.clear();
}

}  // namespace desktop
