#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace engine {

namespace life {

using Counter = std::atomic<std::uint32_t>;

inline constexpr std::uint32_t kChunkBits = 12;
inline constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
inline constexpr std::uint32_t kChunks = 1u << 16;
using Chunk = std::array<Counter, kChunkSize>;

// The generation of every slot, in chunks that are made as slots are first needed and never
// move or go, so a check needs no lock and a slot's counter may be pointed at for good.
extern std::array<std::atomic<Chunk*>, kChunks> generations;

// The counter of no object: it holds 1 for good, and a handle of no object expects 0.
inline constinit Counter nothing{1};

}  // namespace life

// Which life of a slot an object holds. A slot outlives its object: when the object goes, the
// slot's generation moves on, so a handle taken earlier can tell that its object is gone. The
// handle points at the slot's counter, so a check is one load and one comparison.
struct LifeHandle {
    const life::Counter* counter = &life::nothing;
    std::uint32_t generation = 0;
};

// Base of everything a checked reference can point at.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeHandle life() const { return life_; }
    // Whether the object that held `handle` still lives; false for the handle of no object.
    static bool alive(LifeHandle handle)
    {
        return handle.counter->load(std::memory_order_relaxed) == handle.generation;
    }

private:
    std::uint32_t slot_;
    LifeHandle life_;
};

class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Out of line, so that a dereference stays small where it is inlined.
[[noreturn]] void throwMissingReference(bool removed);

// A non-owning reference that throws MissingReference when it is empty or its target is gone,
// so a scene set-up fault stops the step that meets it instead of touching freed memory. It is
// a pointer and a life handle: copying it costs no more than copying three words.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }

    void reset(T* target = nullptr)
    {
        ptr_ = target;
        life_ = target ? target->life() : LifeHandle{};
    }

    // An empty reference holds the handle of no object, so one test covers both faults.
    bool valid() const { return Tracked::alive(life_); }
    explicit operator bool() const { return valid(); }

    T& get() const
    {
        if (!valid()) [[unlikely]] {
            throwMissingReference(ptr_ != nullptr);
        }
        return *ptr_;
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }

    // The target's address, whether or not it still lives (for identity comparisons only).
    T* address() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }

private:
    T* ptr_ = nullptr;
    LifeHandle life_;
};

}  // namespace engine
