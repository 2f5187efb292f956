/*
 * Splits one command line into words and converts them on demand, each read consuming what it
 * returns. Between calls the remaining text starts at a word or is empty, which lets isEmpty spot
 * a comment by its first character alone. Errors are thrown as exceptions that name what was
 * expected.
 */
#include "playtest/arguments.h"

#include "engine/core/strings.h"

namespace funfair::playtest {
namespace {

constexpr std::string_view kSpace = " \t";

[[noreturn]] void reject(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, found));
}

}  // namespace

// Keeps a view, not a copy, so the line must outlive this object.
Arguments::Arguments(std::string_view line) : text_(line) {
    if (text_.ends_with('\r')) text_.remove_suffix(1);
    skipSpace();
}

std::string Arguments::word(std::string_view what) {
    if (isEmpty()) throw std::invalid_argument(fmt::format("{} is missing", what));
    // A word ends at a space or tab, or at the end of the text, so "a#b" is one word and a '#'
    // opens a comment only where a word would start.
    const std::string found(text_.substr(0, text_.find_first_of(kSpace)));
    text_.remove_prefix(found.size());
    skipSpace();
    return found;
}

std::string Arguments::oneOf(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::to_string(fmt::join(choices, "|"));
    const std::string found = word(what);
    if (std::ranges::count(choices, found) == 0) reject(what, found);
    return found;
}

int Arguments::integer(std::string_view what, int lowest, int highest) {
    const std::string found = word(what);
    const auto value = strings::toInt(found);
    if (!value || *value < lowest || *value > highest)
        reject(fmt::format("{} from {} to {}", what, lowest, highest), found);
    return *value;
}

float Arguments::number(std::string_view what) {
    const std::string found = word(what);
    const auto value = strings::toFloat(found);
    if (!value) reject(fmt::format("a number for {}", what), found);
    return *value;
}

int Arguments::frames() {
    const float seconds = number("SECONDS");
    if (seconds < 0) reject("SECONDS of 0 or more", fmt::to_string(seconds));
    // Widened to double before the multiplication, then rounded to the nearest frame.
    return maths::roundHalfAway(static_cast<double>(seconds) * Time::kFramesPerSecond);
}

Vec2 Arguments::point() {
    // Braces evaluate from left to right, so X is read before Y. Ordinary call arguments give no
    // such promise.
    return {number("X"), number("Y")};
}

std::string Arguments::rest() {
    return std::string(std::exchange(text_, {}));
}

std::string Arguments::restOfWords(std::string_view what) {
    std::string words = word(what);
    while (!isEmpty()) words += " " + word(what);
    return words;
}

void Arguments::end() const {
    if (!isEmpty()) reject("the end of the line", text_);
}

void Arguments::skipSpace() {
    // With no word left the search gives npos, and the minimum turns that into the whole remaining
    // size.
    text_.remove_prefix(std::min(text_.size(), text_.find_first_not_of(kSpace)));
}

}  // namespace funfair::playtest
