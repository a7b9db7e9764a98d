/*
 * Builds a word's explanation by joining fixed headings and the entry's columns; meanings and
 * forms get colour tags around their 『』 sections, examples go in unchanged.
 */
#include "vocabulary/explanation_text.h"

#include <string_view>

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, since each replacement contains the text it
    // replaces and would otherwise be found again without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string marked(std::string_view section)
{
    std::string text(section);
    replaceAll(text, "『", "<color=blue>『");
    replaceAll(text, "』", "』</color>");
    return text;
}

}  // namespace

Explanation KaisetsuTextGet(const WordEntry& entry)
{
    std::string body = "\n<color=red>【和訳】</color>\n";
    body += marked(entry[meanings]);
    body += "\n\n<color=red>【変形一覧】</color>\n";
    body += marked(entry[forms]);
    body += "\n\n<color=red>【例文】</color>\n";
    body += entry[examples];
    body += "\n";
    return {std::string(entry[headword]), std::move(body)};
}
