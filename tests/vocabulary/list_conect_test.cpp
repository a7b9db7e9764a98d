/*
 * Tests how a word number is turned into an entry and a pronunciation template, and what is left
 * behind when that fails. Most cases build a scene of ten synthetic lists, let a frame run so that
 * the lookup measures them, then set a number and read the two results. A failed lookup must keep
 * the results it had not yet replaced, so several tests look up a good number first and compare
 * afterwards. The last two use the real vocabulary.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <string>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "vocabulary/list_access.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/pronunciation.h"
#include "vocabulary/vocabulary_setup.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

// Word lists of synthetic entries (numberText = the word number), so the lookup is tested
// apart from the authored tables.
struct LookupScene {
    TestHost host;
    Object* lists = nullptr;
    Object* sounds = nullptr;
    ListConect* lookup = nullptr;
    // A deque does not move its elements when it grows at the end, so the number texts from which
    // the entries are made keep their place. In a vector, growth would move them and leave any
    // view of one dangling.
    std::deque<std::string> texts;

    // List 5 can be given another length to test uneven lists. `adjust` may change the finished
    // scene.
    explicit LookupScene(int lengthOfList5 = 300, std::function<void(Scene&, LookupScene&)> adjust = {})
    {
        // The builder captures `this` and fills the members, so a LookupScene has to stay where it
        // was made.
        host.load("Lookup", [this, lengthOfList5, adjust](Scene& s) {
            lists = &s.createObject("Lists");
            sounds = &s.createObject("Sounds");
            addWordLists(*lists);
            addPronunciationLists(*sounds);
            for (int n = 1; n <= 10; ++n) {
                fill(s, n, n == 5 ? lengthOfList5 : 300);
            }
            lookup = &s.createObject("Lookup").addComponent<ListConect>();
            lookup->ListObj = lists;
            lookup->OnseiListObj = sounds;
            // Runs last in the builder and so before the first frame: the start step sees the
            // changed scene. An empty function tests as false and is skipped.
            if (adjust) {
                adjust(s, *this);
            }
        });
    }

    void fill(Scene& s, int n, int length)
    {
        auto& words = wordListOn(*lists, n);
        auto& templates = pronunciationListOn(*sounds, n);
        words.clear();
        for (int i = 0; i < length; ++i) {
            // The number follows the fixed step of 300, whatever the lengths: list 5 at index 34
            // gives 1234. With 301 entries, the extra one in list 5 is called 1500, like the first
            // of list 6.
            const std::string& number = texts.emplace_back(std::to_string(300 * (n - 1) + i));
            words.push_back({number, "w", "g", "m", "f", "e"});
            templates.emplace_back(&s.addTemplate(number, [](Object&) {}));
        }
    }

    // Returns whatever the lookup holds afterwards: the new entry, the one from an earlier call if
    // this number changed nothing, or null if none was ever found.
    const WordEntry* lookUp(int number)
    {
        lookup->pickupNum = number;
        lookup->PickUpTangoGet();
        return lookup->pickupTangos;
    }
};

TEST(ListConect, MeasuresTheListsInItsStartStep)
{
    LookupScene scene;
    // A frame of no length is enough to run the start step.
    scene.host.engine.step(0.0f);
    // The start step ran within that first frame; look at a fresh component for "before".
    EXPECT_EQ(ListConect().listAllSuu, 3000);
    for (int n = 1; n <= 10; ++n) {
        // The total is 3000 even in a fresh component, so these lengths are what show that the
        // lists were measured.
        EXPECT_EQ(scene.lookup->listSuu(n), 300);
    }
    EXPECT_EQ(scene.lookup->listAllSuu, 3000);
}

TEST(ListConect, MapsEveryNumberByTheFixedThreeHundred)
{
    // The exact length, a shorter one and a longer one. The total follows the length, while the
    // mapping from number to list must not.
    for (int length : {300, 250, 301}) {
        LookupScene scene(length);
        scene.host.step();
        EXPECT_EQ(scene.lookup->listAllSuu, 2700 + length);
        struct Case {
            int number, list;
            std::size_t index;
        };
        // The list is number / 300 + 1 and the index number % 300: 1234 gives list 5, index 34.
        // 1500 must give list 6 even when list 5 has a 301st entry.
        for (const Case c : {Case{0, 1, 0}, {299, 1, 299}, {300, 2, 0}, {1234, 5, 34}, {1499, 5, 299},
                             {1500, 6, 0}, {2999, 10, 299}}) {
            // With 250 entries, list 5 has no index 299, so 1499 is left out for that length.
            if (c.list == 5 && c.index >= static_cast<std::size_t>(length)) {
                continue;
            }
            const WordEntry* entry = scene.lookUp(c.number);
            // Addresses are compared: the lookup points at the entry in the list itself, not at a
            // copy.
            EXPECT_EQ(entry, &wordListOn(*scene.lists, c.list).at(c.index)) << c.number;
            EXPECT_EQ(scene.lookup->pickupOnseiObj, pronunciationListOn(*scene.sounds, c.list).at(c.index));
            EXPECT_EQ((*entry)[numberText], std::to_string(c.number));
        }
    }
}

TEST(ListConect, NumbersOutsideTheVocabularyChangeNothing)
{
    LookupScene scene;
    scene.host.step();
    // The first number past the end, the first below the start and the lowest int. With no earlier
    // lookup, both results must still be empty.
    for (int number : {3000, -1, INT_MIN}) {
        EXPECT_EQ(scene.lookUp(number), nullptr);
        EXPECT_FALSE(scene.lookup->pickupOnseiObj.valid());
    }
    // Now the results hold word 42, and the same numbers must leave it there instead of clearing
    // it.
    const WordEntry* found = scene.lookUp(42);
    const auto sound = scene.lookup->pickupOnseiObj;
    for (int number : {3000, -1, INT_MIN}) {
        EXPECT_EQ(scene.lookUp(number), found);
        EXPECT_EQ(scene.lookup->pickupOnseiObj, sound);
    }
}

TEST(ListConect, AMissingListStopsTheStartStepWhereItIs)
{
    LookupScene scene(300, [](Scene& s, LookupScene& self) {
        Object& partial = s.createObject("Lists 1 to 3");
        partial.addComponent<List1>().list1 = wordListOn(*self.lists, 1);
        partial.addComponent<List2>().list2 = wordListOn(*self.lists, 2);
        partial.addComponent<List3>().list3 = wordListOn(*self.lists, 3);
        // Replaces the full set by an object with three lists before the start step has run.
        self.lookup->ListObj = partial;
    });
    scene.host.step();
    EXPECT_EQ(scene.lookup->listSuu(3), 300);
    // The measuring goes from list to list and stops at the fourth, so the lengths from there on
    // keep their 0. The total is not reached either and keeps its first value, 3000.
    EXPECT_EQ(scene.lookup->listSuu(4), 0);
    EXPECT_EQ(scene.lookup->listSuu(5), 0);
    EXPECT_EQ(scene.lookup->listAllSuu, 3000);
    // The stop is logged once and does not end the frame loop.
    EXPECT_EQ(scene.host.logLines().size(), 1u);
}

TEST(ListConect, AShortPronunciationListFaultsAfterTheEntryIsTaken)
{
    LookupScene scene;
    scene.host.step();
    const WordEntry* before = scene.lookUp(10);
    const auto soundBefore = scene.lookup->pickupOnseiObj;
    // Word 450 is index 150 of list 2: its entry exists, but a pronunciation list cut to 100 has
    // nothing there.
    pronunciationListOn(*scene.sounds, 2).resize(100);
    EXPECT_THROW(scene.lookUp(450), std::out_of_range);
    // The entry is taken before the sound is fetched, so after the throw the entry is that of 450
    // and the sound still that of word 10.
    EXPECT_NE(scene.lookup->pickupTangos, before);
    EXPECT_EQ((*scene.lookup->pickupTangos)[numberText], "450");
    EXPECT_EQ(scene.lookup->pickupOnseiObj, soundBefore);

    // Word 700 is index 100 of list 3, now past the end of the words themselves. This time the
    // throw comes before the entry is taken, and the earlier one stays.
    wordListOn(*scene.lists, 3).resize(10);
    const WordEntry* taken = scene.lookup->pickupTangos;
    EXPECT_THROW(scene.lookUp(700), std::out_of_range);
    EXPECT_EQ(scene.lookup->pickupTangos, taken);
}

TEST(ListConect, WithoutItsObjectsALookupChangesNothing)
{
    LookupScene scene;
    scene.host.step();
    // Cleared after the start step, so the measuring has succeeded and the failure belongs to the
    // lookup alone.
    scene.lookup->ListObj.reset();
    EXPECT_THROW(scene.lookUp(5), engine::MissingReference);
    EXPECT_EQ(scene.lookup->pickupTangos, nullptr);
}

TEST(Pronunciation, ACopyPlaysItsWordAndRemovesItself)
{
    TestHost host;
    ListConect* lookup = nullptr;
    // The real vocabulary, in which word 0 is "purpose".
    host.load("Words", [&](Scene& s) { lookup = &addVocabulary(s); });
    host.step();
    lookup->pickupNum = 0;
    lookup->PickUpTangoGet();
    // The lookup hands out a template; making a copy of it is what plays the sound, with no
    // further frame needed.
    host.engine.instantiate(*lookup->pickupOnseiObj);
    ASSERT_EQ(host.services.audio.played().size(), 1u);
    EXPECT_EQ(host.services.audio.played()[0].name, Pronunciation::soundName("purpose"));
    EXPECT_NE(host.engine.find("Onsei purpose"), nullptr);
    // By then the copy has removed itself, so played words do not pile up in the scene.
    host.run(3.1f);
    EXPECT_EQ(host.engine.find("Onsei purpose"), nullptr);
}

TEST(Vocabulary, EveryNumberResolvesToItsOwnEntry)
{
    TestHost host;
    ListConect* lookup = nullptr;
    host.load("Words", [&](Scene& s) { lookup = &addVocabulary(s); });
    host.step();
    // An ASSERT, so that a wrong total ends the test before the loop looks up words that may not
    // exist.
    ASSERT_EQ(lookup->listAllSuu, 3000);
    for (int number = 0; number < 3000; ++number) {
        lookup->pickupNum = number;
        lookup->PickUpTangoGet();
        // Stops at the first wrong word: one missing entry would shift all those after it in its
        // list and repeat the failure for each.
        ASSERT_EQ((*lookup->pickupTangos)[numberText], std::to_string(number));
        ASSERT_EQ(lookup->pickupOnseiObj->name(), "Onsei " + std::string((*lookup->pickupTangos)[headword]));
    }
    // Loading the vocabulary and looking up all its words must leave nothing in the log.
    EXPECT_TRUE(host.logLines().empty());
}

}  // namespace
