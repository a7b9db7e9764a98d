/*
 * Scans the content once from left to right with a stack of open colours, whose top applies to the
 * text being read. Pieces go through append, so no run is empty and no two neighbours share a
 * colour.
 */
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

constexpr std::string_view openTag = "<color=";
constexpr std::string_view closeTag = "</color>";

void append(std::vector<TextRun>& runs, std::string_view text, const std::string& color)
{
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace

std::vector<TextRun> richTextRuns(std::string_view content)
{
    std::vector<TextRun> runs;
    std::vector<std::string> open;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t tag = content.find('<', pos);
        const std::string current = open.empty() ? std::string() : open.back();
        // Without a further tag, tag is npos and the length is huge; substr cuts it at the end of
        // the content.
        append(runs, content.substr(pos, tag - pos), current);
        if (tag == std::string_view::npos) {
            break;
        }
        const std::string_view rest = content.substr(tag);
        const std::size_t end = rest.find('>');
        if (rest.starts_with(openTag) && end != std::string_view::npos) {
            open.emplace_back(rest.substr(openTag.size(), end - openTag.size()));
            // end counts from the tag: in "a<color=red>b" tag is 1 and end is 10, so reading goes
            // on at 12, the "b".
            pos = tag + end + 1;
        } else if (rest.starts_with(closeTag) && !open.empty()) {
            open.pop_back();
            pos = tag + closeTag.size();
        } else {
            // Consumes just the "<", so in "<<color=red>" the second one is still read as a tag.
            append(runs, "<", current);
            pos = tag + 1;
        }
    }
    return runs;
}

std::string plainText(std::string_view content)
{
    std::string plain;
    for (const TextRun& run : richTextRuns(content)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
