#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desktop/bitmap.h"

namespace desktop {

// Bitmaps rasterised ahead of drawing on threads of their own, while the caller gets on with
// what only its thread may do (laying out text). The bitmaps of one source are made in turn on
// one thread, since a source (an SVG handle) may be used by one thread at a time.
class RasterAhead {
public:
    RasterAhead() = default;
    ~RasterAhead() { finish(); }
    RasterAhead(const RasterAhead&) = delete;
    RasterAhead& operator=(const RasterAhead&) = delete;

    // Asks for the bitmap under the key, made by `make` from `source`; a key asked for again is
    // made once. Nothing else may use the source until its bitmaps are taken or finish() returns.
    void add(const void* source, const std::string& key, std::function<Cropped()> make);
    // Starts making what was asked for since the last start.
    void start();
    // The bitmap under the key, waiting for it; nothing when it was not started (or its making
    // failed, whose exception this rethrows once).
    std::optional<Cropped> take(const std::string& key);
    // Waits for everything started and forgets what was not taken.
    void finish();

private:
    using Jobs = std::vector<std::pair<std::string, std::function<Cropped()>>>;

    // Asked for and not yet started, by source.
    std::map<const void*, Jobs> asked_;
    std::set<std::string> askedKeys_;
    // Keys started, with the batch that makes them.
    std::map<std::string, std::size_t> batchOf_;
    std::vector<std::future<std::vector<std::pair<std::string, Cropped>>>> batches_;
    std::map<std::string, Cropped> made_;
};

}  // namespace desktop
