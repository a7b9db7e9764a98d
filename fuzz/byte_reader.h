#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// Reads a fuzz input front to back. Past its end every byte reads 0, so that any input, even an
// empty one, describes a whole run.
class ByteReader {
public:
    ByteReader(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : bytes_[at_++]; }
    // Little-endian.
    std::uint16_t u16()
    {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | static_cast<std::uint32_t>(u16()) << 16;
    }
    // The next `count` bytes, fewer at the end.
    std::string_view take(std::size_t count)
    {
        const std::size_t start = at_ < size_ ? at_ : size_;
        const std::size_t n = count < size_ - start ? count : size_ - start;
        at_ = start + n;
        return {reinterpret_cast<const char*>(bytes_ + start), n};
    }

private:
    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace fuzz
