/*
 * Keeps a JSON value in one variant, whose active alternative decides what each accessor gives.
 * Lookups return references into the value, or to one shared null, so a chain of them can run on
 * through missing parts without copying. Such references last only as long as the array or object
 * they point into stays unchanged.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

const Json& nullValue() {
    static const Json value;
    return value;
}

/// The double that is written with the same digits as `value`.
double widened(float value) {
    char digits[32];
    // to_chars gives the shortest digits that read back as the same float. For 0.1f that is "0.1",
    // while a plain cast to double would give 0.10000000149011612.
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double result = value;
    std::from_chars(digits, end, result);
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) {
    // Otherwise `value_` stays at its first alternative, which is null.
    if (std::isfinite(value)) value_ = value;
}
Json::Json(float value) : Json(widened(value)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is taken by value, so `json = json["x"]` works: the member is copied before the object
// that holds it is replaced.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::array(Items items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::object(Members members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

Json::Type Json::type() const {
    // Indexed by the variant's alternative, so the order here must match that of `value_`. Both
    // int64 and double are Number.
    static constexpr Type kTypeOfAlternative[] = {Type::Null, Type::Bool,  Type::Number, Type::Number,
                                                  Type::Text, Type::Array, Type::Object};
    return kTypeOfAlternative[value_.index()];
}

bool Json::isInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(value_) : fallback;
}

int Json::asInt(int fallback) const {
    const std::int64_t number = asInt64(fallback);
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    if (isInteger()) return std::get<std::int64_t>(value_);
    const double* number = std::get_if<double>(&value_);
    // The bound leaves out 2^63, which an int64 cannot hold and whose cast would be undefined.
    // Cutting goes towards zero: -2.9 gives -2.
    return number && std::abs(*number) < 0x1p63 ? static_cast<std::int64_t>(*number) : fallback;
}

float Json::asFloat(float fallback) const {
    // A double beyond a float's range, such as 1e300, becomes infinity here and so gives the
    // fallback.
    const auto number = static_cast<float>(asDouble(fallback));
    return std::isfinite(number) ? number : fallback;
}

double Json::asDouble(double fallback) const {
    if (isInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
    return isNumber() ? std::get<double>(value_) : fallback;
}

std::string Json::asText(std::string_view fallback) const {
    return isText() ? std::get<std::string>(value_) : std::string(fallback);
}

std::string Json::toText() const {
    return isText() ? asText() : dump();
}

const Json::Items& Json::items() const {
    static const Items none;
    return isArray() ? std::get<Items>(value_) : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    return isObject() ? std::get<Members>(value_) : none;
}

const Json* Json::find(std::string_view name) const {
    for (const auto& [memberName, value] : members()) {
        if (memberName == name) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = find(name);
    return member ? *member : nullValue();
}

const Json& Json::operator[](std::size_t index) const {
    // For a value that is not an array `items` is empty, so every index gives null.
    return index < items().size() ? items()[index] : nullValue();
}

Json& Json::set(std::string_view name, Json value) {
    if (!isObject()) value_ = Members();
    if (const Json* member = find(name)) {
        // `find` returns a const pointer, but this object is not const, so the cast is allowed.
        const_cast<Json&>(*member) = std::move(value);
    } else {
        std::get<Members>(value_).emplace_back(name, std::move(value));
    }
    return *this;
}

void Json::remove(std::string_view name) {
    if (!isObject()) return;
    std::erase_if(std::get<Members>(value_), [&](const auto& member) { return member.first == name; });
}

Json& Json::push(Json item) {
    if (!isArray()) value_ = Items();
    std::get<Items>(value_).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // The variant would call an integer and a double unequal for being different alternatives.
    // Compared as doubles, 1 equals 1.0.
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) return asDouble() == other.asDouble();
    return value_ == other.value_;
}

}  // namespace engine
