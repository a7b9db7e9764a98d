#include "engine/ref.h"

#include <mutex>
#include <vector>

namespace engine {

namespace life {

constinit std::array<std::atomic<Chunk*>, kChunks> generations{};

}  // namespace life

namespace {

// Hands out slots, those of objects that are gone first.
class Slots {
public:
    std::uint32_t take()
    {
        const std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            const std::uint32_t slot = free_.back();
            free_.pop_back();
            return slot;
        }
        const std::uint32_t slot = next_++;
        if ((slot & (life::kChunkSize - 1)) == 0) {
            addChunk(slot >> life::kChunkBits);
        }
        return slot;
    }

    void give(std::uint32_t slot)
    {
        const std::lock_guard lock(mutex_);
        life::Counter& counter = generation(slot);
        counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        free_.push_back(slot);
    }

    static life::Counter& generation(std::uint32_t slot)
    {
        return (*life::generations[slot >> life::kChunkBits].load(std::memory_order_acquire))[slot &
                                                                                            (life::kChunkSize - 1)];
    }

private:
    static void addChunk(std::uint32_t index)
    {
        if (index >= life::kChunks) {
            throw std::length_error("too many live objects");
        }
        life::generations[index].store(new life::Chunk{}, std::memory_order_release);
    }

    std::mutex mutex_;
    std::vector<std::uint32_t> free_;
    std::uint32_t next_ = 0;
};

// Never destroyed: objects may go during the program's exit, after every static is gone.
Slots& slots()
{
    static Slots* const all = new Slots;
    return *all;
}

// The slot's counter and the generation it holds now, which is this object's.
LifeHandle handleOf(std::uint32_t slot)
{
    const life::Counter& counter = Slots::generation(slot);
    return {&counter, counter.load(std::memory_order_relaxed)};
}

}  // namespace

Tracked::Tracked() : slot_(slots().take()), life_(handleOf(slot_)) {}

Tracked::~Tracked()
{
    slots().give(slot_);
}

void throwMissingReference(bool removed)
{
    throw MissingReference(removed ? "reference to a removed object" : "empty reference");
}

}  // namespace engine
