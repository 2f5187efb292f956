#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair::playtest {

/// The words of a command, read from left to right. What is missing or malformed throws, naming `what` was expected.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return text_.empty() || text_.front() == '#'; }
    std::string word(std::string_view what);
    std::string oneOf(std::initializer_list<std::string_view> choices);
    int integer(std::string_view what, int lowest, int highest);
    float number(std::string_view what);
    /// Seconds, as a count of frames.
    int frames();
    Vec2 point();
    /// All that is left of the line, as it stands: a '#' in it is text.
    std::string rest();
    /// All that is left before a comment.
    std::string restOfWords(std::string_view what);
    /// Throws if any word is left.
    void end() const;

private:
    void skipSpace();

    std::string_view text_;
};

}  // namespace funfair::playtest
