/*
 * Stores frames as text lines: the frame number, then one field for each progress value, separated
 * by tabs and ended by a newline. Appending goes through line() and escaped(), reading through
 * parse() and unescaped(), so a change to one side needs the same change to the other. The type of
 * a field is not written down; the reader takes it from the position in progressKeys(), which
 * makes that order part of the file format.
 */
#include "driver/frame_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "driver/key_formats.h"

namespace driver {
namespace {

// Texts keep to one field: '%', tab, line ends and other control bytes as %XX.
std::string escaped(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned so that the bytes of UTF-8 text, 0x80 and up, do not turn negative and pass
    // for control bytes. A tab becomes %09 and '%' itself %25, which keeps the escape reversible.
    for (unsigned char c : text) {
        if (c == '%' || c < 0x20 || c == 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string unescaped(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        unsigned value = 0;
        // Both digits must lie inside the field: "%4" has size 2, so at i = 0 the check 2 >= 2
        // throws.
        if (i + 2 >= field.size()) throw std::runtime_error("cut escape");
        const auto [end, error] = std::from_chars(field.data() + i + 1, field.data() + i + 3, value, 16);
        // The end check catches "%4G", where from_chars reads one digit and stops without an
        // error.
        if (error != std::errc() || end != field.data() + i + 3) throw std::runtime_error("bad escape");
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

template <class Int>
Int integer(std::string_view field)
{
    Int value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number must fill the whole field: "12x" parses as 12 but stops short of the end, so it
    // throws.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
        throw std::runtime_error("not a number: " + std::string(field));
    }
    return value;
}

std::string line(const RecordedFrame& frame)
{
    std::string text = std::to_string(frame.frame);
    for (const engine::PreferenceValue& value : frame.values) {
        text += '\t';
        if (const int* number = std::get_if<int>(&value)) {
            text += std::to_string(*number);
        } else {
            text += escaped(std::get<std::string>(value));
        }
    }
    return text + '\n';
}

RecordedFrame parse(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (std::size_t begin = 0;;) {
        const std::size_t tab = text.find('\t', begin);
        // For the last field tab is npos, and substr cuts the oversized length at the end of the
        // text. Two tabs in a row give an empty field, which is how an empty text value comes
        // back.
        fields.push_back(text.substr(begin, tab - begin));
        if (tab == std::string_view::npos) break;
        begin = tab + 1;
    }
    RecordedFrame frame;
    if (fields.size() != frame.values.size() + 1) throw std::runtime_error("wrong field count");
    frame.frame = integer<std::uint64_t>(fields[0]);
    for (std::size_t i = 0; i < frame.values.size(); ++i) {
        if (progressKeys()[i].type == ValueType::integer) {
            frame.values[i] = integer<int>(fields[i + 1]);
        } else {
            frame.values[i] = unescaped(fields[i + 1]);
        }
    }
    return frame;
}

}  // namespace

FrameRecorder::FrameRecorder(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600))
{
    if (fd_ < 0) {
        throw std::runtime_error("cannot open the frame record " + file.string() + ": " + std::strerror(errno));
    }
}

FrameRecorder::~FrameRecorder() { ::close(fd_); }

void FrameRecorder::append(const RecordedFrame& frame)
{
    const std::string text = line(frame);
    // write() may take only part of the line, so the loop goes on from `done`. A signal that
    // interrupts it before any byte is written (EINTR) is no failure, and the write is tried
    // again.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error(std::string("cannot write the frame record: ") + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0) {
        throw std::runtime_error(std::string("cannot sync the frame record: ") + std::strerror(errno));
    }
}

std::vector<RecordedFrame> readFrameRecord(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the frame record " + file.string());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<RecordedFrame> frames;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        // Only text up to a newline counts as a line, so a cut last line is dropped here, and an
        // empty file gives no frames.
        if (end == std::string::npos) return frames;
        try {
            frames.push_back(parse(std::string_view(text).substr(begin, end - begin)));
        } catch (const std::runtime_error& e) {
            // Every earlier line added one frame, so the size plus one is the number of the line
            // that failed, counted from 1.
            throw std::runtime_error("frame record line " + std::to_string(frames.size() + 1) + ": " + e.what());
        }
        begin = end + 1;
    }
}

}  // namespace driver
