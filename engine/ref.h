#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

// Base of everything a checked reference can point at: it carries a token that dies with it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const int> lifeToken() const { return token_; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A non-owning reference that throws MissingReference when it is empty or its target is gone,
// so a scene set-up fault stops the step that meets it instead of touching freed memory.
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
        token_ = target ? target->lifeToken() : std::weak_ptr<const int>{};
    }

    bool valid() const { return ptr_ != nullptr && !token_.expired(); }
    explicit operator bool() const { return valid(); }

    T& get() const
    {
        if (!valid()) {
            throw MissingReference(ptr_ ? "reference to a removed object" : "empty reference");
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
    std::weak_ptr<const int> token_;
};

}  // namespace engine
