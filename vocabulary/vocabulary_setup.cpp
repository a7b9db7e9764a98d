#include "vocabulary/vocabulary_setup.h"

#include <string>

#include "vocabulary/list_access.h"
#include "vocabulary/pronunciation.h"
#include "vocabulary/word_tables.h"

namespace {

// Gives the scene one pronunciation template per word of the ten word tables and puts them, in
// word order, into OnseiList1 to OnseiList10, which it adds to `holder`.
void addFilledPronunciationLists(engine::Scene& scene, engine::Object& holder)
{
    addPronunciationLists(holder);
    for (int n = 1; n <= 10; ++n) {
        auto& templates = pronunciationListOn(holder, n);
        for (const WordEntry& entry : authoredWordTable(n)) {
            const std::string word(entry[headword]);
            templates.emplace_back(&scene.addTemplate("Onsei " + word, [word](engine::Object& root) {
                root.addComponent<Pronunciation>().word = word;
            }));
        }
    }
}

}  // namespace

ListConect& addVocabulary(engine::Scene& scene, engine::Object* parent)
{
    engine::Object& lists = scene.createObject("WordLists", parent);
    addWordLists(lists);
    engine::Object& sounds = scene.createObject("PronunciationLists", parent);
    addFilledPronunciationLists(scene, sounds);
    ListConect& lookup = scene.createObject("WordLookup", parent).addComponent<ListConect>();
    lookup.ListObj = lists;
    lookup.OnseiListObj = sounds;
    return lookup;
}
