/*
 * Runs one table of writes and reads against several kinds of preference store and expects the
 * same answers from each. The fixture opens an empty store for a case, the test applies the
 * writes, and afterWrites returns the store to read from, which may be a newly opened one. One log
 * is shared by all cases of a run and must still be empty at the end.
 */
#include "engine/services/memory_preferences.h"
#include "engine/services/recording_log.h"
#include "engine/services/sqlite_preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "temp_directory.h"

namespace engine {
namespace {

// The rules every preference store keeps, checked on the memory store, on
// the SQLite store before any commit, and on a reopened SQLite store.
enum class Store { memory, sqlite, sqliteReopened };

const char* nameOf(Store store)
{
    switch (store) {
    case Store::memory:
        return "Memory";
    case Store::sqlite:
        return "Sqlite";
    case Store::sqliteReopened:
        break;
    }
    return "SqliteReopened";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Store;
// failures then show the name instead of raw bytes.
void PrintTo(Store store, std::ostream* out) { *out << nameOf(store); }

struct Write {
    std::string key;
    std::variant<int, std::string> value;
};

// Both getters are checked for the key, so a row also states what the type that was not stored
// reads as: 0 or empty text.
struct Read {
    std::string key;
    int integer;
    std::string text;
};

struct Case {
    const char* name;
    std::vector<Write> writes;
    std::vector<Read> reads;
};

// The quote would end a string literal if the key were pasted into a statement. Reading "v" back
// under the same key shows that it was handled as data.
const std::string hostileKey = "k'); DROP TABLE preferences; --";

// A key holds one value of one type, and reads do not convert: the text "12" reads as integer 0,
// and writing 7 over "x" leaves the text empty.
const std::vector<Case> cases = {
    {"never written", {}, {{"k", 0, ""}}},
    {"integer", {{"k", 42}}, {{"k", 42, ""}}},
    {"text", {{"k", std::string("hello")}}, {{"k", 0, "hello"}}},
    {"digits stay text", {{"k", std::string("12")}}, {{"k", 0, "12"}}},
    {"text replaced by integer", {{"k", std::string("x")}, {"k", 7}}, {{"k", 7, ""}}},
    {"integer replaced by empty text", {{"k", 7}, {"k", std::string("")}}, {{"k", 0, ""}}},
    {"last write wins", {{"k", 1}, {"k", 2}}, {{"k", 2, ""}}},
    {"extremes", {{"lo", INT_MIN}, {"hi", INT_MAX}}, {{"lo", INT_MIN, ""}, {"hi", INT_MAX, ""}}},
    {"keys are independent", {{"a", 1}, {"b", std::string("x")}}, {{"a", 1, ""}, {"b", 0, "x"}, {"c", 0, ""}}},
    {"key with SQL in it", {{hostileKey, std::string("v")}}, {{hostileKey, 0, "v"}, {"k", 0, ""}}},
    {"any text", {{"k", std::string("0/12/305\nグアム　")}}, {{"k", 0, "0/12/305\nグアム　"}}},
};

class PreferencesRules : public ::testing::TestWithParam<Store> {
protected:
    Preferences& openEmpty()
    {
        // The old store is closed before its file is deleted. Removing a file that does not exist
        // is not an error, which covers the memory store and the first case.
        store_.reset();
        std::filesystem::remove(file());
        return open();
    }

    // Puts the store through what happens between two runs of the game.
    Preferences& afterWrites()
    {
        // The other two kinds go on with the same object, so the SQLite store is read with its
        // writes still uncommitted.
        if (GetParam() != Store::sqliteReopened) return *store_;
        store_->commit();
        store_.reset();
        return open();
    }

    RecordingLog log_;

private:
    Preferences& open()
    {
        if (GetParam() == Store::memory) {
            store_ = std::make_unique<MemoryPreferences>();
        } else {
            store_ = std::make_unique<SqlitePreferences>(file(), log_);
        }
        return *store_;
    }

    std::filesystem::path file() const { return dir_.path() / "preferences.sqlite3"; }

    // Members are destroyed in reverse order, so the store closes while its directory and the log
    // still exist.
    TempDirectory dir_;
    std::unique_ptr<Preferences> store_;
};

TEST_P(PreferencesRules, ReadsFollowTheWritesMadeBefore)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences& written = openEmpty();
        for (const Write& w : c.writes) {
            if (const int* value = std::get_if<int>(&w.value)) {
                written.setInt(w.key, *value);
            } else {
                written.setString(w.key, std::get<std::string>(w.value));
            }
        }
        // For the reopened store this destroys the object that written refers to, so written must
        // not be used from here on.
        const Preferences& store = afterWrites();
        for (const Read& r : c.reads) {
            EXPECT_EQ(store.getInt(r.key), r.integer) << r.key;
            EXPECT_EQ(store.getString(r.key), r.text) << r.key;
        }
    }
    EXPECT_TRUE(log_.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesRules,
                         ::testing::Values(Store::memory, Store::sqlite, Store::sqliteReopened),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace engine
