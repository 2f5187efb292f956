// What leaves the code keeps its spelling: stored keys, remote-configuration keys, analytics events and their
// parameters, the device bridge's names, resource paths, clip and sound names and the texts shown. strings.txt holds
// every string literal of src/ beyond the engine and the #include paths, with the number of times it appears, and
// games.txt each game's name and stored keys as the catalogue builds them. A rename that touches one of them fails
// here; a file that is renamed changes only its #include paths, which are not pinned.
//
// A string that is meant to change is changed in the list in the same commit. FUNFAIR_PIN=write writes both lists
// anew from the sources, for a change that has been checked by eye.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/catalogue.h"

namespace funfair {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = FUNFAIR_SOURCES;
const fs::path kStrings = kSources / "tests/pinned/strings.txt";
const fs::path kGames = kSources / "tests/pinned/games.txt";
/// The engine's strings are its own: the names of the libraries that it loads, and its shaders'.
constexpr std::string_view kUnpinned[] = {"src/engine", "src/prelude"};

using Counts = std::map<std::string, int>;

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Whether a string that follows is raw: R"(...)", u8R"(...)".
bool isRawPrefix(std::string_view before) {
    std::size_t start = before.size();
    while (start > 0 && isWordCharacter(before[start - 1])) --start;
    const std::string_view prefix = before.substr(start);
    return prefix == "R" || prefix == "uR" || prefix == "UR" || prefix == "LR" || prefix == "u8R";
}

/// Whether the line before `at` is an #include, whose path names a file of the program and leaves nothing.
bool isIncludePath(std::string_view text, std::size_t at) {
    static const std::regex include(R"(^\s*#\s*include\s*$)");
    const std::size_t newline = text.rfind('\n', at);
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view before = text.substr(start, at - start);
    return std::regex_match(before.begin(), before.end(), include);
}

/// The literals of a C++ source, as spelt between their quotes, except a log's format, which stays in the program, and
/// the path of an #include. Comments, characters and numbers with digit separators are skipped; a raw string is kept
/// with its newlines as \n.
void collectLiterals(std::string_view text, Counts& counts) {
    static const std::regex logCall(R"(\bLog::\w+\(\s*$)");
    std::string code;  // the code before, without comments and literals, to tell a log's format
    std::size_t at = 0;
    const auto keep = [&](std::string literal) {
        const std::string tail = code.size() > 40 ? code.substr(code.size() - 40) : code;
        if (!std::regex_search(tail, logCall)) ++counts[std::move(literal)];
        code += "\"\"";
    };
    while (at < text.size()) {
        const char c = text[at];
        if (text.substr(at, 2) == "//") {
            at = std::min(text.find('\n', at), text.size());
        } else if (text.substr(at, 2) == "/*") {
            at = std::min(text.find("*/", at + 2) + 2, text.size());
        } else if (c == '"' && isRawPrefix(text.substr(0, at))) {
            const std::size_t open = text.find('(', at);
            const std::string close = ")" + std::string(text.substr(at + 1, open - at - 1)) + "\"";
            const std::size_t end = text.find(close, open);
            std::string literal(text.substr(open + 1, end - open - 1));
            for (std::size_t line; (line = literal.find('\n')) != std::string::npos;) literal.replace(line, 1, "\\n");
            keep(std::move(literal));
            at = end + close.size();
        } else if (c == '"' || c == '\'') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
            if (c == '"' && !isIncludePath(text, at)) keep(std::string(text.substr(at + 1, end - at - 1)));
            at = end + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && (at == 0 || !isWordCharacter(text[at - 1]))) {
            while (at < text.size() && (isWordCharacter(text[at]) || text[at] == '\'' || text[at] == '.')) ++at;
            code += '0';
        } else {
            code += c;
            ++at;
        }
    }
}

Counts literalsOfSources() {
    Counts counts;
    for (const auto& entry : fs::recursive_directory_iterator(kSources / "src")) {
        const std::string path = fs::relative(entry.path(), kSources).string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".def")) continue;
        if (std::ranges::any_of(kUnpinned, [&](std::string_view folder) { return path.starts_with(folder); })) continue;
        std::ifstream file(entry.path());
        collectLiterals(std::string(std::istreambuf_iterator<char>(file), {}), counts);
    }
    return counts;
}

Counts gamesOfCatalogue() {
    Counts counts;
    for (const CatalogueEntry& game : catalogue()) {
        std::string line(game.name);
        for (std::string_view key : game.storedKeys) line += " " + std::string(key);
        ++counts[line];
    }
    return counts;
}

/// One line a string: the number of times, a tab, the string.
Counts read(const fs::path& path) {
    Counts counts;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        counts[line.substr(tab + 1)] = std::stoi(line.substr(0, tab));
    }
    return counts;
}

void write(const fs::path& path, const Counts& counts) {
    std::ofstream file(path);
    for (const auto& [text, count] : counts) file << count << '\t' << text << '\n';
}

/// What the list holds that `now` holds fewer times, one line each.
std::string missing(const Counts& pinned, const Counts& now) {
    std::ostringstream said;
    for (const auto& [text, count] : pinned) {
        const auto found = now.find(text);
        const int has = found == now.end() ? 0 : found->second;
        if (has < count) said << "  \"" << text << "\": " << count << " times in the list, " << has << " now\n";
    }
    return said.str();
}

bool isWriting() {
    const char* pin = std::getenv("FUNFAIR_PIN");
    return pin && std::string_view(pin) == "write";
}

TEST(Pinned, EveryStringThatLeavesTheCodeKeepsItsSpelling) {
    const Counts now = literalsOfSources();
    if (isWriting()) write(kStrings, now);
    const Counts pinned = read(kStrings);
    ASSERT_GT(pinned.size(), 1000u) << "the list is read from " << kStrings;
    EXPECT_EQ(missing(pinned, now), "") << "these strings changed or went; if that was meant, change tests/pinned/"
                                           "strings.txt with them";
}

TEST(Pinned, EveryGameKeepsItsNameAndStoredKeys) {
    const Counts now = gamesOfCatalogue();
    if (isWriting()) write(kGames, now);
    const Counts pinned = read(kGames);
    ASSERT_FALSE(pinned.empty()) << "the list is read from " << kGames;
    EXPECT_EQ(missing(pinned, now), "") << "a game's name or stored keys changed";
}

TEST(Pinned, LiteralsAreFoundInCodeAndNotInCommentsOrLogs) {
    Counts counts;
    collectLiterals(R"cpp(
                        // "inComment" /* "nor" */
                        /* "inBlock" */ PlayerPrefs::setInt("fistLoading", 1'000);
                        Log::error("inLog {}", name);
#include "shell/in_include.h"
                        f("levelDamge", levelDamage);
                        char quote = '"';
                        const char* json = R"({"level":1})";
                        text =
                            "a \"quoted\" "
                            "joined";
                    )cpp",
                    counts);
    const Counts expected{
        {"fistLoading", 1}, {"levelDamge", 1}, {R"({"level":1})", 1}, {R"(a \"quoted\" )", 1}, {"joined", 1}};
    EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace funfair
