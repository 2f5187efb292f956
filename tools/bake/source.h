#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One line of a source file, as words.
struct Line {
    /// "file:line"
    std::string place;
    std::vector<std::string> words;

    /// Ends the bake with a message that points at this line.
    [[noreturn]] void fail(const std::string& why) const { throw std::runtime_error(place + ": error: " + why); }
    const std::string& word(std::size_t index) const;
    double number(const std::string& text, double least, double most) const;
};

/// The `name value` pairs that end a line.
class Options {
public:
    Options(const Line& line, std::size_t firstWord);

    std::optional<std::string> take(const std::string& name);
    double take(const std::string& name, double otherwise, double least, double most);
    /// Fails if the line has an option that nobody took.
    void finish() const;

private:
    const Line& line_;
    std::map<std::string, std::string> values_;
};

enum class Kind { Music, Jingle, Effect };

/// The text of one sound: a heading such as `effect coin`, and the lines up to the next heading.
struct Source {
    Kind kind;
    std::string name;
    Line heading;
    std::vector<Line> lines;
};

std::vector<Source> readSources(const std::string& path);

/// Keeps empty pieces, so that a stray separator is noticed.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace bake
