#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Word numbers picked out of a scan, in scan order. Each number offered is written before it
// is known whether it stays, so that keeping it takes no branch on the word, and the storage
// is sized once, so that a scan neither allocates nor clears it.
class PickedNumbers {
public:
    // An empty pick out of at most `offers` numbers.
    void start(std::size_t offers)
    {
        if (slots_.size() < offers) {
            slots_.resize(offers);
        }
        count_ = 0;
    }
    // `number` stays when `keep`. At most the number given to start may be offered.
    void offer(int number, bool keep)
    {
        slots_[count_] = number;
        count_ += keep ? 1 : 0;
    }
    // Takes `number` out, when it was picked; the picked numbers ascend.
    void removeFromAscending(int number)
    {
        const auto end = slots_.begin() + static_cast<std::ptrdiff_t>(count_);
        const auto at = std::lower_bound(slots_.begin(), end, number);
        if (at != end && *at == number) {
            std::copy(at + 1, end, at);
            --count_;
        }
    }

    std::span<const int> numbers() const { return {slots_.data(), count_}; }
    std::size_t size() const { return count_; }
    int at(std::size_t index) const
    {
        if (index >= count_) {
            throw std::out_of_range("no picked number " + std::to_string(index));
        }
        return slots_[index];
    }

private:
    std::vector<int> slots_;
    std::size_t count_ = 0;
};
