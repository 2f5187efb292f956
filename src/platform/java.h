#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The bridge to Java. Classes and methods are named by text; bool, int, std::int64_t, float, double and std::string
// stand for boolean, int, long, float, double and String, and no type is converted into another.
//
//     plugin_ = JavaClass("com.example.Ads").create(currentActivity(), listener_);
//     const bool shown = plugin_.call<bool>("showFull", placement, delay);

namespace funfair {

/// A class or method is missing, the types do not match, or the Java side failed.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JavaPeer;
class JavaValue;
using JavaArgs = std::vector<JavaValue>;

/// A reference to a Java object, released with its last copy. Null at first.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer_(std::move(peer)) {}

    explicit operator bool() const { return peer_ != nullptr; }
    /// The object's class; for a listener, its interface.
    std::string className() const;

    template <class Result = void, class... Args>
    Result call(std::string_view method, const Args&... args) const;
    JavaValue invoke(std::string_view method, const JavaArgs& args) const;

private:
    std::shared_ptr<JavaPeer> peer_;
};

/// An argument or a result.
class JavaValue {
public:
    using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject>;

    /// Null, or the result of a method that has none.
    JavaValue() = default;
    template <std::convertible_to<Variant> T>
    JavaValue(const T& value) : value_(value) {}
    JavaValue(std::string_view text) : value_(std::string(text)) {}

    const Variant& variant() const { return value_; }

    /// Throws JavaError for another type. Null reads as the empty text or a null object.
    template <class T>
    T as() const {
        if constexpr (!std::is_void_v<T>) {
            if (const T* value = std::get_if<T>(&value_)) return *value;
            if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value_)) return T{};
            throwMismatch(T{});
        }
    }

private:
    [[noreturn]] void throwMismatch(const JavaValue& wanted) const;

    Variant value_;
};

/// What a host implements: the far side of a JavaObject or, with static methods and fields, of a JavaClass.
class JavaPeer {
public:
    /// The method through which a class is asked for a new object.
    static constexpr std::string_view kConstructor = "<init>";

    virtual ~JavaPeer() = default;
    virtual std::string className() const = 0;
    virtual JavaValue invoke(std::string_view method, const JavaArgs& args) = 0;
    /// Has none unless overridden.
    virtual JavaValue field(std::string_view name);
};

/// A Java class. For the main thread.
class JavaClass {
public:
    /// Throws JavaError if the host has no class of this name.
    explicit JavaClass(std::string_view name);

    /// For the host: adds or replaces the class that `peer` names, until the world ends.
    static void provide(std::shared_ptr<JavaPeer> peer);

    template <class... Args>
    JavaObject create(const Args&... args) const {
        return callStatic<JavaObject>(JavaPeer::kConstructor, args...);
    }
    template <class Result = void, class... Args>
    Result callStatic(std::string_view method, const Args&... args) const {
        return JavaObject(peer_).call<Result>(method, args...);
    }
    template <class T>
    T getStatic(std::string_view field) const {
        return peer_->field(field).as<T>();
    }

private:
    std::shared_ptr<JavaPeer> peer_;
};

/// The host's own Java class, and its static field that holds the running activity.
inline constexpr std::string_view kJavaPlayerClass = "funfair.host.Player";
inline constexpr std::string_view kJavaActivityField = "currentActivity";

JavaObject currentActivity();

/// How the Java side sends a message, from any thread: in a later frame it reaches Component::onMessage on the active
/// object of this name.
void postJavaMessage(std::string objectName, std::string method, std::string text);

template <class Result, class... Args>
Result JavaObject::call(std::string_view method, const Args&... args) const {
    return invoke(method, JavaArgs{JavaValue(args)...}).template as<Result>();
}

}  // namespace funfair
