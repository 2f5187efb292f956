#pragma once

#include <limits>
#include <type_traits>

#include "engine/core/colour.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "engine/storage/settings_watch.h"

// A record is a struct that lists its fields once:
//
//     struct Game {
//         int id = 0;
//         std::vector<Skin> skins;
//         void fields(auto& f) { f("id", id); f("skins", skins); }
//     };
//
// It is written as an object in that order. In reading, unknown members are ignored, and a field whose member is
// missing or null keeps its value. A member that cannot be read keeps its value too, and marks the whole as damaged:
// `fromJson` and `parseRecord` then give none, while `loadRecord` keeps what could be read.

namespace engine {

/// How a T is written and read. Specialise it to store another type, with `static Json write(const T&)` and
/// `static bool read(const Json&, T&)`, which answers false for a value that is not wholly a T. It then leaves the
/// value as it was, or, for a record or a list, holding what could be read.
template <class T>
struct JsonForm;

template <class T>
Json toJson(const T& value) {
    return JsonForm<T>::write(value);
}

/// None if `json` is not a T.
template <class T>
std::optional<T> fromJson(const Json& json) {
    T value{};
    if (!JsonForm<T>::read(json, value)) return std::nullopt;
    return value;
}

/// None if the text is not JSON or not a T; `error` then says why.
template <class T>
std::optional<T> parseRecord(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> json = Json::parse(text, error);
    std::optional<T> record = json ? fromJson<T>(*json) : std::nullopt;
    if (json && !record && error) *error = "a value has the wrong type";
    return record;
}

namespace detail {

/// A fresh T as written, with at least one item in each list and a value in each optional: every member that a T can
/// hold.
template <class T>
Json sampleOf();

template <class T>
struct Sample;

/// Copies a damaged setting's text beside it, under a key of its own, before anything is written over it; warns.
void keepDamaged(std::string_view key, const std::string& text, std::string_view reason);

}  // namespace detail

/// The record in the text setting `key`. None if that is absent or empty. When it is damaged, its text is kept beside
/// it with a warning: a member that cannot be read keeps its default and the rest are read, and text that is not an
/// object at all reads as none.
template <class T>
std::optional<T> loadRecord(std::string_view key) {
    // A tool that watches the reads is shown every member that the record can hold, even while none is stored, so that
    // one that damages settings reaches each member and not only those of records already written.
    if (const auto& watch = settingsWatch().beforeRead; watch.hasListeners() && !Settings::has(key))
        watch(key, Settings::Value(detail::sampleOf<T>().dump()));
    const std::string text = Settings::getString(key);
    if (text.empty()) return std::nullopt;
    std::string error;
    const std::optional<Json> json = Json::parse(text, &error);
    T record{};
    if (json && JsonForm<T>::read(*json, record)) return record;
    detail::keepDamaged(key, text, json ? "a value has the wrong type" : error);
    if (!json || !json->isObject()) return std::nullopt;
    return record;
}

template <class T>
void saveRecord(std::string_view key, const T& record) {
    Settings::setString(key, toJson(record).dump());
}

namespace detail {

struct FieldWriter {
    Json object = Json::object();
    void operator()(std::string_view name, const auto& field) { object.set(name, toJson(field)); }
};

struct FieldReader {
    const Json& object;
    bool isSound = object.isObject();

    /// A member that cannot be read leaves its field as it was, and the others are still read.
    template <class T>
    void operator()(std::string_view name, T& field) {
        const Json& member = object[name];
        if (!member.isNull() && !JsonForm<T>::read(member, field)) isSound = false;
    }
};

}  // namespace detail

template <class T>
concept Record = requires(T record, detail::FieldWriter writer) {
    record.fields(writer);
};

namespace detail {

struct FieldSampler {
    Json object = Json::object();
    template <class T>
    void operator()(std::string_view name, const T& field) {
        object.set(name, Sample<T>::from(field));
    }
};

/// Written as it stands, but for lists, which hold at least one item, and optionals, which hold a value.
template <class T>
struct Sample {
    static Json from(const T& value) {
        if constexpr (Record<T>) {
            FieldSampler sampler;
            const_cast<T&>(value).fields(sampler);
            return std::move(sampler.object);
        } else {
            return toJson(value);
        }
    }
};

template <class T>
struct Sample<std::vector<T>> {
    static Json from(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) array.push(Sample<T>::from(value));
        if (values.empty()) array.push(Sample<T>::from(T{}));
        return array;
    }
};

template <class T>
struct Sample<std::optional<T>> {
    static Json from(const std::optional<T>& value) { return Sample<T>::from(value.value_or(T{})); }
};

template <class T>
Json sampleOf() {
    return Sample<T>::from(T{});
}

}  // namespace detail

template <Record T>
struct JsonForm<T> {
    static Json write(const T& record) {
        detail::FieldWriter writer;
        // One `fields` serves both directions, so it cannot be const; the writer changes nothing.
        const_cast<T&>(record).fields(writer);
        return std::move(writer.object);
    }
    static bool read(const Json& json, T& record) {
        detail::FieldReader reader{json};
        record.fields(reader);
        return reader.isSound;
    }
};

template <std::integral T>
struct JsonForm<T> {
    static Json write(T value) { return value; }
    static bool read(const Json& json, T& value) {
        constexpr std::int64_t kUnfit = std::numeric_limits<std::int64_t>::min();
        const std::int64_t number = json.asInt64(kUnfit);
        if (!(json.isInteger() || number != kUnfit) || !std::in_range<T>(number)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

/// An enumeration is stored as its number.
template <class T>
requires std::is_enum_v<T>
struct JsonForm<T> {
    using Number = std::underlying_type_t<T>;
    static Json write(T value) { return static_cast<Number>(value); }
    static bool read(const Json& json, T& value) {
        const std::optional<Number> number = fromJson<Number>(json);
        if (number) value = static_cast<T>(*number);
        return number.has_value();
    }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static Json write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) array.push(toJson(value));
        return array;
    }
    /// An item that cannot be read keeps its place, with what could be read of it.
    static bool read(const Json& json, std::vector<T>& values) {
        if (!json.isArray()) return false;
        values.clear();
        bool isSound = true;
        for (const Json& item : json.items()) {
            T value{};
            if (!item.isNull() && !JsonForm<T>::read(item, value)) isSound = false;
            values.push_back(std::move(value));
        }
        return isSound;
    }
};

/// None is stored as null.
template <class T>
struct JsonForm<std::optional<T>> {
    static Json write(const std::optional<T>& value) { return value ? toJson(*value) : Json(); }
    static bool read(const Json& json, std::optional<T>& value) {
        if (json.isNull()) {
            value.reset();
            return true;
        }
        std::optional<T> read = fromJson<T>(json);
        if (!read) return false;
        value = std::move(read);
        return true;
    }
};

template <>
struct JsonForm<bool> {
    static Json write(bool value) { return value; }
    static bool read(const Json& json, bool& value);
};

template <>
struct JsonForm<float> {
    static Json write(float value) { return value; }
    static bool read(const Json& json, float& value);
};

template <>
struct JsonForm<double> {
    static Json write(double value) { return value; }
    static bool read(const Json& json, double& value);
};

template <>
struct JsonForm<std::string> {
    static Json write(const std::string& value) { return value; }
    static bool read(const Json& json, std::string& value);
};

/// As {"x":..,"y":..,"z":..}.
template <>
struct JsonForm<Vec3> {
    static Json write(Vec3 value);
    static bool read(const Json& json, Vec3& value);
};

/// As {"r":..,"g":..,"b":..,"a":..}.
template <>
struct JsonForm<Colour> {
    static Json write(Colour value);
    static bool read(const Json& json, Colour& value);
};

}  // namespace engine
