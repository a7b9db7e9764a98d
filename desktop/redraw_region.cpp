/*
 * Compares two command lists and gathers the bounds of what differs into a few disjoint
 * rectangles. Common commands at both ends are skipped, the rest are compared by position, and the
 * region then grows until no inexact command of the new frame is cut by its edge. Joining may
 * cover more pixels than needed but does not drop any already added.
 */
#include "desktop/redraw_region.h"

#include <algorithm>
#include <cstddef>

namespace desktop {
namespace {

// Beyond this many rectangles, drawing each again costs more than the pixels between them.
constexpr std::size_t mostRectangles = 8;

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool holds(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Widened before multiplying, so large rectangles do not overflow an int.
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Rectangles kept disjoint: one that overlaps another is joined with it into their bounding box.
class Region {
public:
    // Searches again after each join, because the larger box may meet rectangles the first one
    // missed. With spans 0..10 and 20..30 kept, adding 5..25 ends as a single 0..30. Each round
    // removes a rectangle, so the loop ends.
    void add(SDL_Rect rect)
    {
        if (empty(rect)) return;
        for (auto found = overlapping(rect); found != rects_.end(); found = overlapping(rect)) {
            rect = joined(rect, *found);
            rects_.erase(found);
        }
        rects_.push_back(rect);
        if (rects_.size() > mostRectangles) joinCheapestPair();
    }

    // The rectangle that `rect` meets without holding it whole, if any.
    const SDL_Rect* cutting(const SDL_Rect& rect) const
    {
        for (const SDL_Rect& r : rects_) {
            if (SDL_HasIntersection(&r, &rect) && !holds(r, rect)) return &r;
        }
        return nullptr;
    }

    std::vector<SDL_Rect> rects() && { return std::move(rects_); }

private:
    std::vector<SDL_Rect>::iterator overlapping(const SDL_Rect& rect)
    {
        return std::find_if(rects_.begin(), rects_.end(), [&](const SDL_Rect& r) { return SDL_HasIntersection(&r, &rect); });
    }

    // Cost is the number of pixels the bounding box adds beyond the two rectangles: two 10 by 10
    // squares side by side with a gap of 5 cost 250 - 200 = 50. As the rectangles are disjoint the
    // cost is not negative, which leaves -1 free to mean no pair yet.
    void joinCheapestPair()
    {
        std::size_t first = 0;
        std::size_t second = 1;
        long long cheapest = -1;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const long long added = area(joined(rects_[i], rects_[j])) - area(rects_[i]) - area(rects_[j]);
                if (cheapest < 0 || added < cheapest) {
                    cheapest = added;
                    first = i;
                    second = j;
                }
            }
        }
        const SDL_Rect both = joined(rects_[first], rects_[second]);
        // The later index goes first, so that the earlier one still points at its rectangle.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
        // Goes through add() because the joined box may overlap a third rectangle.
        add(both);
    }

    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::vector<SDL_Rect> redrawRegion(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    // Stops short of the head, so that no command is matched from both ends. From A C to A B C,
    // head and tail are both 1 and B alone is added.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    Region region;
    for (std::size_t i = head; i < std::max(before.size(), after.size()) - tail; ++i) {
        const bool inBefore = i < before.size() - tail;
        const bool inAfter = i < after.size() - tail;
        if (inBefore && inAfter && before[i] == after[i]) continue;
        if (inBefore) region.add(before[i].bounds);
        if (inAfter) region.add(after[i].bounds);
    }
    // Adding one command's bounds can make the region cut another, even one already passed, so the
    // pass repeats until nothing changes. It ends because an added command is held whole from then
    // on.
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawCommand& command : after) {
            if (command.exact || !region.cutting(command.bounds)) continue;
            region.add(command.bounds);
            grown = true;
        }
    }
    return std::move(region).rects();
}

}  // namespace desktop
