#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one colour: the value of its innermost <color=...> tag ("red",
// "#FF0000"), or "" for the text's own colour.
struct TextRun {
    std::string text;
    std::string color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a Text's content at its <color=...> and </color> tags. Tags nest; a closing tag with
// none open is ordinary text, and a tag left open colours the rest.
std::vector<TextRun> richTextRuns(std::string_view content);

// The content as shown, without its tags.
std::string plainText(std::string_view content);

}  // namespace engine
