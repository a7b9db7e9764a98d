#include "vocabulary/vocabulary_setup.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/list_access.h"
#include "vocabulary/pronunciation.h"
#include "vocabulary/word_tables.h"

namespace {

using TemplateList = std::vector<std::unique_ptr<engine::ObjectTemplate>>;

// One pronunciation template per word of list `listNumber`, in word order. They hold nothing but
// the constant headwords, so one set, made on first use, serves every scene load.
const TemplateList& pronunciationTemplates(int listNumber)
{
    static const std::array<TemplateList, 10> lists = [] {
        std::array<TemplateList, 10> made;
        for (int n = 1; n <= 10; ++n) {
            for (const WordEntry& entry : authoredWordTable(n)) {
                const std::string_view word = entry[headword];
                made.at(n - 1).push_back(std::make_unique<engine::ObjectTemplate>(
                    "Onsei " + std::string(word),
                    [word](engine::Object& root) { root.addComponent<Pronunciation>().word = word; }));
            }
        }
        return made;
    }();
    return lists.at(listNumber - 1);
}

// Puts the pronunciation templates, in word order, into OnseiList1 to OnseiList10, which it adds
// to `holder`.
void addFilledPronunciationLists(engine::Object& holder)
{
    addPronunciationLists(holder);
    for (int n = 1; n <= 10; ++n) {
        auto& templates = pronunciationListOn(holder, n);
        for (const auto& pronunciation : pronunciationTemplates(n)) templates.emplace_back(pronunciation.get());
    }
}

}  // namespace

ListConect& addVocabulary(engine::Scene& scene, engine::Object* parent)
{
    engine::Object& lists = scene.createObject("WordLists", parent);
    addWordLists(lists);
    engine::Object& sounds = scene.createObject("PronunciationLists", parent);
    addFilledPronunciationLists(sounds);
    ListConect& lookup = scene.createObject("WordLookup", parent).addComponent<ListConect>();
    lookup.ListObj = lists;
    lookup.OnseiListObj = sounds;
    return lookup;
}
