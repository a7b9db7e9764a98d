#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/services/preference_values.h"

// Every value of a preference database with the type SQLite holds it in, read around the
// store, as another program would. Throws std::runtime_error when the file does not read.
inline engine::PreferenceValues::Map storedValues(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &rows, nullptr);
    engine::PreferenceValues::Map values;
    int rc = SQLITE_ROW;
    while (rows && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (sqlite3_column_type(rows, 1) == SQLITE_INTEGER) {
            values[key] = static_cast<int>(sqlite3_column_int64(rows, 1));
        } else {
            values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    if (!rows || rc != SQLITE_DONE) throw std::runtime_error("cannot read " + file.string());
    return values;
}
