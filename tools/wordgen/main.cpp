// wordgen: checks a word data file, prints its profile, or turns it into a C++ table.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/profile.h"
#include "tools/wordgen/rule_checks.h"
#include "tools/wordgen/table_emitter.h"
#include "tools/wordgen/words_parser.h"

namespace {

constexpr const char* kUsage =
    "usage: wordgen check --list N WORDS\n"
    "       wordgen profile --list N WORDS\n"
    "       wordgen generate --list N WORDS OUT.cpp\n";

struct Options {
    std::string command;
    // Stays 0 when --list is not given, which `listRules` rejects as out of range.
    int list = 0;
    std::vector<std::string> files;
};

// Accepts one or two digits, so `std::stoi` can neither fail nor overflow. Values such as 0 or 42
// pass here and are turned down by `listRules` in `run`.
int listNumber(const std::string& text) {
    bool digits = !text.empty() && text.size() <= 2 &&
                  std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) throw std::invalid_argument("--list takes a number from 1 to 10");
    return std::stoi(text);
}

Options parseOptions(int argc, char** argv) {
    if (argc < 2) throw std::invalid_argument("no command");
    Options options;
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--list" && i + 1 < argc) {
            options.list = listNumber(argv[++i]);
        } else {
            options.files.push_back(arg);
        }
    }
    // An unknown command is held to one file here and is rejected as unknown later, in `run`.
    std::size_t files = options.command == "generate" ? 2 : 1;
    if (options.files.size() != files) throw std::invalid_argument("wrong number of files");
    return options;
}

std::string readText(const std::string& path) {
    // Binary mode passes the line-end bytes on as they stand in the file, whatever the platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses and checks; prints every violation and returns the records when there is none.
std::optional<std::vector<wordgen::WordRecord>> checkedRecords(const Options& options) {
    const std::string& file = options.files.front();
    const auto& rules = wordgen::listRules(options.list);
    auto parsed = wordgen::parseWords(readText(file));
    auto violations = parsed.violations;
    // Runs even when parsing reported violations, so one pass shows both kinds, the parser's
    // first.
    auto ruleViolations = wordgen::checkWords(parsed.records, rules);
    violations.insert(violations.end(), ruleViolations.begin(), ruleViolations.end());
    wordgen::printViolations(std::cerr, file, violations);
    if (!violations.empty()) return std::nullopt;
    return std::move(parsed.records);
}

int profile(const Options& options) {
    // Violations from the parser are not looked at here, and the status is 0 even when figures
    // differ from their targets.
    auto parsed = wordgen::parseWords(readText(options.files.front()));
    wordgen::printProfile(std::cout, wordgen::computeFigures(parsed.records), wordgen::figureTargets(options.list));
    return 0;
}

int generate(const Options& options) {
    // The check comes before the output is opened, because opening truncates it; a rejected word
    // file leaves an earlier table in place.
    auto records = checkedRecords(options);
    if (!records) return 1;
    const std::string& source = options.files.front();
    std::ofstream out(options.files.back(), std::ios::binary);
    out << wordgen::emitTable(*records, options.list, std::filesystem::path(source).filename().string());
    // The stream keeps its failure state, so this test also catches a file that could not be
    // opened.
    if (!out) throw std::runtime_error("cannot write " + options.files.back());
    return 0;
}

int run(const Options& options) {
    // Called for its exception alone: a bad list number stops every command before a file is read.
    wordgen::listRules(options.list);
    if (options.command == "check") return checkedRecords(options) ? 0 : 1;
    if (options.command == "profile") return profile(options);
    if (options.command == "generate") return generate(options);
    throw std::invalid_argument("unknown command " + options.command);
}

}  // namespace

// The status is 0 on success, 1 when violations were found and 2 after a caught exception. The two
// argument errors also print the usage; a `std::runtime_error` from reading or writing reaches the
// last handler, which leaves it out.
int main(int argc, char** argv) {
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::out_of_range& e) {
        std::cerr << "wordgen: " << e.what() << '\n' << kUsage;
    } catch (const std::invalid_argument& e) {
        std::cerr << "wordgen: " << e.what() << '\n' << kUsage;
    } catch (const std::exception& e) {
        std::cerr << "wordgen: " << e.what() << '\n';
    }
    return 2;
}
