/*
 * Reads a text file into sounds: readSources cuts each line into words, opens a new Source at a
 * heading and hangs the other lines on the latest one. Each Line carries its file and line number,
 * so that whoever reads its words later can fail with a message that points there. An Options is
 * emptied name by name through take, and finish, called last, complains about what is left.
 */
#include "bake/source.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace bake {

const std::string& Line::word(std::size_t index) const {
    // Quoting the last word needs a line with at least one, which holds for the lines from
    // readSources, since it skips empty ones.
    if (index >= words.size()) fail(fmt::format("something is missing after \"{}\"", words.back()));
    return words[index];
}

double Line::number(const std::string& text, double least, double most) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first letter it cannot use, so the test of stop turns down "3x". The
    // range is tested as a negation so that "nan", which parses, fails too.
    if (error != std::errc() || stop != end || !(value >= least && value <= most)) {
        fail(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    }
    return value;
}

Options::Options(const Line& line, std::size_t firstWord) : line_(line) {
    // A name at the end without a value fails in word. A name given twice keeps its last value.
    for (std::size_t i = firstWord; i < line.words.size(); i += 2) values_[line.words[i]] = line.word(i + 1);
}

std::optional<std::string> Options::take(const std::string& name) {
    // Extracting removes the pair, so finish sees only names that nobody asked for.
    const auto found = values_.extract(name);
    return found ? std::optional(found.mapped()) : std::nullopt;
}

double Options::take(const std::string& name, double otherwise, double least, double most) {
    const auto text = take(name);
    return text ? line_.number(*text, least, most) : otherwise;
}

void Options::finish() const {
    if (!values_.empty()) line_.fail(fmt::format("\"{}\" is not an option here", values_.begin()->first));
}

std::vector<Source> readSources(const std::string& path) {
    static const std::map<std::string, Kind> kHeadings = {
        {"music", Kind::Music}, {"jingle", Kind::Jingle}, {"effect", Kind::Effect}};

    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<Source> sources;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        Line line{fmt::format("{}:{}", path, number)};
        std::istringstream words(text);
        // A comment begins with a word, so that f#4 is a note.
        for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
        if (line.words.empty()) continue;

        if (const auto heading = kHeadings.find(line.words[0]); heading != kHeadings.end()) {
            // A heading without a name already fails in word(1).
            if (line.word(1).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
                line.fail("a name is made of small letters, digits and _");
            }
            sources.push_back({heading->second, line.word(1), line});
        } else if (sources.empty()) {
            line.fail("a sound begins with music, jingle or effect");
        } else {
            sources.back().lines.push_back(line);
        }
    }
    return sources;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" give three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace bake
