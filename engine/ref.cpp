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
    LifeHandle take()
    {
        const std::lock_guard lock(mutex_);
        std::uint32_t slot = 0;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = next_++;
            if ((slot & (life::kChunkSize - 1)) == 0) {
                addChunk(slot >> life::kChunkBits);
            }
        }
        return {slot, generation(slot).load(std::memory_order_relaxed)};
    }

    void give(LifeHandle handle)
    {
        const std::lock_guard lock(mutex_);
        generation(handle.slot).store(handle.generation + 1, std::memory_order_relaxed);
        free_.push_back(handle.slot);
    }

private:
    static void addChunk(std::uint32_t index)
    {
        if (index >= life::kChunks) {
            throw std::length_error("too many live objects");
        }
        life::generations[index].store(new life::Chunk{}, std::memory_order_release);
    }

    static std::atomic<std::uint32_t>& generation(std::uint32_t slot)
    {
        return (*life::generations[slot >> life::kChunkBits].load(std::memory_order_relaxed))[slot &
                                                                                            (life::kChunkSize - 1)];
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

}  // namespace

Tracked::Tracked() : life_(slots().take()) {}

void throwMissingReference(bool removed)
{
    throw MissingReference(removed ? "reference to a removed object" : "empty reference");
}

Tracked::~Tracked()
{
    slots().give(life_);
}

}  // namespace engine
