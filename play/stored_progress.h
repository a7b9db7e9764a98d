#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/preferences.h"

// The progress keys as the play screen reads and writes them.

inline constexpr std::string_view kWordBookKey = "lexiGrid_MyTouroku";

// Calls visit(number) for each "/"-separated part of the word book, in order, that is a word
// number below wordCount; other parts are skipped.
template <class Visit>
void forEachWordBookNumber(const engine::Preferences& preferences, int wordCount, Visit visit)
{
    const std::string book = preferences.getString(kWordBookKey);
    std::string_view rest = book;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        int number = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        const bool whole = error == std::errc{} && end == part.data() + part.size() && !part.empty();
        if (whole && number >= 0 && number < wordCount) {
            visit(number);
        }
    }
}

inline constexpr int kStoredLevels = 18;

// Parses a whole non-negative decimal number; -1 for anything else.
inline int storedNumber(std::string_view text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() && number >= 0 ? number : -1;
}

// The "/"-separated parts of a stored list.
inline std::vector<std::string> storedParts(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', from)) {
        parts.emplace_back(text.substr(from, slash - from));
        from = slash + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

inline int storedGameLevel(const engine::Preferences& preferences)
{
    return std::clamp(preferences.getInt("lexiGrid_GameLevel"), 0, kStoredLevels - 1);
}

// Level `level`'s clear count; 0 when missing or unreadable.
inline int storedClearCount(const engine::Preferences& preferences, int level)
{
    const std::string text = preferences.getString("lexiGrid_LvClearNum");
    const std::vector<std::string> parts = storedParts(text);
    const auto index = static_cast<std::size_t>(level);
    return text.empty() || index >= parts.size() ? 0 : std::max(storedNumber(parts[index]), 0);
}

// Raises level `level`'s clear count by one, padding the list to 18 counts; nothing while "".
inline void raiseStoredClearCount(engine::Preferences& preferences, int level)
{
    const std::string text = preferences.getString("lexiGrid_LvClearNum");
    if (text.empty()) {
        return;
    }
    std::vector<std::string> parts = storedParts(text);
    if (parts.size() < kStoredLevels) {
        parts.resize(kStoredLevels, "0");
    }
    std::string& raised = parts.at(static_cast<std::size_t>(level));
    raised = std::to_string(std::max(storedNumber(raised), 0) + 1);
    std::string joined = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        joined += "/" + parts[i];
    }
    preferences.setString("lexiGrid_LvClearNum", joined);
}

inline void addToBalance(engine::Preferences& preferences, int amount)
{
    preferences.setInt("lexiGrid_SouTensuu", preferences.getInt("lexiGrid_SouTensuu") + amount);
}

inline int storedWorldCount(const engine::Preferences& preferences)
{
    return preferences.getInt("lexiGrid_GenWorldNum");
}

// Whether the word book lists `number` as one of its parts.
inline bool wordBookHolds(const engine::Preferences& preferences, int number)
{
    const std::string book = preferences.getString(kWordBookKey);
    if (book.empty()) {
        return false;
    }
    const std::vector<std::string> parts = storedParts(book);
    return std::find(parts.begin(), parts.end(), std::to_string(number)) != parts.end();
}

// The word-book toggle: with the tick on, removes the first part equal to `number`; with it off,
// appends `number`. Returns the tick's new state.
inline bool toggleWordBook(engine::Preferences& preferences, int number, bool tickOn)
{
    const std::string book = preferences.getString(kWordBookKey);
    const std::string t = std::to_string(number);
    std::string updated;
    if (tickOn) {
        std::vector<std::string> parts = storedParts(book);
        const auto match = std::find(parts.begin(), parts.end(), t);
        if (match != parts.end()) {
            parts.erase(match);
        }
        for (const std::string& part : parts) {
            updated += (updated.empty() && &part == &parts.front() ? "" : "/") + part;
        }
    } else {
        updated = book.empty() ? t : book + "/" + t;
    }
    preferences.setString(kWordBookKey, updated);
    return !tickOn;
}
