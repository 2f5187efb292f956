// Reading and writing JSON text. The library costs seconds to compile, so this is the only file that includes it.

#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

namespace engine {
namespace {

using Library = nlohmann::json;

/// Builds a Json from the parser's events.
class Builder {
public:
    explicit Builder(std::string_view text) : text_(text) {}

    Json result;
    std::string error;

    // The parser calls one of these for each thing it meets; true lets it go on, and false stops
    // the parse.
    bool null() { return add({}); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) {
        // 9223372036854775808 is one more than an int64 can hold, so it is kept as a double.
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& /*digits*/) { return add(value); }
    bool string(std::string& text) { return add(std::move(text)); }
    // The parser's interface demands this one, though JSON text has no binary values.
    bool binary(Library::binary_t&) { return false; }

    bool start_array(std::size_t /*size*/) { return enter(); }
    // `leave` runs before `add`, so the finished array goes into the level around it, or becomes
    // `result` if there is none.
    bool end_array() { return add(Json::array(leave().items)); }
    bool start_object(std::size_t /*size*/) { return enter(); }
    bool end_object() { return add(Json::object(leave().members)); }

    // Chooses the member that the next value goes into. In {"a":1,"b":2,"a":3} the second "a"
    // finds place 0, so 3 replaces 1 there. The null added for a new name only holds the place
    // until its value arrives.
    bool key(std::string& name) {
        Level& level = levels_.back();
        const auto [place, isNew] = level.places.emplace(name, level.members.size());
        // `emplace` has copied the name into `places` by now, so the original can be moved.
        if (isNew) level.members.emplace_back(std::move(name), Json());
        level.current = place->second;
        return true;
    }

    bool parse_error(std::size_t bytesRead, const std::string& /*token*/, const Library::exception& failure) {
        const std::string_view before = text_.substr(0, std::max<std::size_t>(bytesRead, 1) - 1);
        // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
        const std::size_t lineStart = before.rfind('\n') + 1;
        error = fmt::format("line {}, column {}: {}", std::ranges::count(before, '\n') + 1,
                            before.size() - lineStart + 1, reasonOf(failure));
        return false;
    }

private:
    // An array or object that is still open. `key` comes before each value in an object, so a
    // value that finds `members` empty must belong to an array; `add` relies on this.
    struct Level {
        Json::Items items;
        Json::Members members;
        /// Finds a repeated name without a search, which a huge object would make quadratic.
        std::unordered_map<std::string, std::size_t> places;
        std::size_t current = 0;
    };

    /// The library's message without its preamble, and without its quotation of the input, which may be of any length.
    static std::string_view reasonOf(const Library::exception& failure) {
        constexpr std::string_view kLead = " - ";
        std::string_view message = failure.what();
        const std::size_t lead = message.find(kLead);
        // The message for a number beyond a double's range, such as 1e999, has no " - " in it.
        if (lead == std::string_view::npos) return "a number is too big";
        message.remove_prefix(lead + kLead.size());
        // Without a quotation `find` gives npos, and substr then keeps the whole rest.
        return message.substr(0, message.find("; last read"));
    }

    bool add(Json value) {
        if (levels_.empty()) {
            result = std::move(value);
        } else if (Level& level = levels_.back(); level.members.empty()) {
            level.items.push_back(std::move(value));
        } else {
            level.members[level.current].second = std::move(value);
        }
        return true;
    }

    bool enter() {
        // Checked before the push, so 64 levels pass and the 65th stops the parse. This also
        // bounds the recursion in `write` for any value that came from `parse`.
        if (levels_.size() == Json::kMaxDepth) {
            error = fmt::format("nested more than {} deep", Json::kMaxDepth);
            return false;
        }
        levels_.emplace_back();
        return true;
    }

    Level leave() {
        Level level = std::move(levels_.back());
        levels_.pop_back();
        return level;
    }

    // Only a view, for working out where an error is, so the text must outlive the builder.
    std::string_view text_;
    std::vector<Level> levels_;
};

// Leaves quoting, escapes and number format to the library. Without the `replace` handler it would
// throw on bytes that are not UTF-8.
void writeScalar(const Library& scalar, std::string& out) {
    out += scalar.dump(-1, ' ', false, Library::error_handler_t::replace);
}

void write(const Json& json, std::string& out) {
    switch (json.type()) {
        case Json::Type::Null: return writeScalar(nullptr, out);
        case Json::Type::Bool: return writeScalar(json.asBool(), out);
        case Json::Type::Text: return writeScalar(json.asText(), out);
        case Json::Type::Number:
            // Integers stay apart from doubles, which would round those beyond 2^53. It also keeps
            // 3 and 3.0 distinct in the text.
            return writeScalar(json.isInteger() ? Library(json.asInt64()) : Library(json.asDouble()), out);
        case Json::Type::Array:
            out += '[';
            for (const Json& item : json.items()) {
                // Compared by address, since a later item may equal the first in value.
                if (&item != &json.items().front()) out += ',';
                write(item, out);
            }
            out += ']';
            return;
        case Json::Type::Object:
            out += '{';
            for (const auto& member : json.members()) {
                if (&member != &json.members().front()) out += ',';
                writeScalar(member.first, out);
                out += ':';
                write(member.second, out);
            }
            out += '}';
            return;
    }
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    Builder builder(text);
    // Text left over after the value is an error too, so "1 2" gives none.
    if (Library::sax_parse(text, &builder)) return std::move(builder.result);
    if (error) *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::dump() const {
    std::string out;
    write(*this, out);
    return out;
}

}  // namespace engine
