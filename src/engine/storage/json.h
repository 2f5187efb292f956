#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Any JSON value. Objects keep the order of their members. Reading never throws: what is missing reads as null, and
/// what has another type reads as the fallback.
///
///     const int level = reply["player"]["level"].asInt(1);
///     const Json event = Json::object({{"name", "win"}, {"level", 3}});
class Json {
public:
    enum class Type { Null, Bool, Number, Text, Array, Object };
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    /// Arrays and objects nested deeper than this are refused by `parse`.
    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// A number that is not finite becomes null. A float keeps its short form: 0.1f is written as 0.1.
    Json(double value);
    Json(float value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    /// Any other pointer would quietly become a bool.
    Json(const void*) = delete;
    static Json array(Items items = {});
    /// The names must differ.
    static Json object(Members members = {});

    // Out of line, so that the many files which pass a Json around need not compile them.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// None if the text is not JSON; `error` then gets one line, such as "line 2, column 7: ...". A member that is
    /// given twice keeps its first place and its last value.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    /// Compact, on one line. Bytes that are not UTF-8 are written as U+FFFD.
    std::string dump() const;

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    /// A number without a fraction or an exponent, within 64 bits.
    bool isInteger() const;
    bool isText() const { return type() == Type::Text; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool asBool(bool fallback = false) const;
    /// A fraction is cut off; a number that does not fit gives the fallback.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;
    /// A text as it stands, and any other value as `dump` writes it.
    std::string toText() const;

    /// Empty unless this is an array.
    const Items& items() const;
    /// Empty unless this is an object.
    const Members& members() const;
    /// The number of items or members.
    std::size_t size() const { return items().size() + members().size(); }

    /// The member, or a null pointer.
    const Json* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces a member in its place, or adds it at the end. A value that is not an object becomes an empty one first.
    Json& set(std::string_view name, Json value);
    void remove(std::string_view name);
    /// Adds an item at the end. A value that is not an array becomes an empty one first.
    Json& push(Json item);

    /// Numbers compare by value, and objects member by member in order.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value_;
};

}  // namespace engine
