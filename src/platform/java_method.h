/*
 * Wraps C++ functions of differing signatures in one call that takes a list of JavaValues.
 * Converting to std::function reveals the result and parameter types; unpacking() stores the
 * function in a lambda that checks the count, and apply() then reads each argument as its
 * parameter's type.
 */
#pragma once

#include <functional>
#include <utility>

#include "platform/java.h"

namespace funfair {

/// A C++ function that Java can call. Its parameters say which arguments it takes; any others throw JavaError.
class JavaMethod {
public:
    /// `function` is a lambda whose parameter types are spelt out.
    template <class F, class = decltype(std::function(std::declval<F>()))>
    JavaMethod(F function) : body_(unpacking(std::function(std::move(function)))) {}

    // The owner is kept as a plain pointer, so it must outlive the calls.
    template <class Owner, class Base, class Result, class... Params>
    JavaMethod(Owner* owner, Result (Base::*method)(Params...))
        : JavaMethod([owner, method](Params... params) { return (owner->*method)(std::move(params)...); }) {}

    JavaValue operator()(const JavaArgs& args) const { return body_(args); }

private:
    using Body = std::function<JavaValue(const JavaArgs&)>;

    static void checkCount(const JavaArgs& args, std::size_t wanted);

    template <class Result, class... Params>
    static Body unpacking(std::function<Result(Params...)> function) {
        return [function = std::move(function)](const JavaArgs& args) {
            // Has to come first, because apply() indexes the arguments without a bounds check.
            checkCount(args, sizeof...(Params));
            return apply(function, args, std::index_sequence_for<Params...>());
        };
    }

    template <class Result, class... Params, std::size_t... Index>
    static JavaValue apply(const std::function<Result(Params...)>& function, const JavaArgs& args,
                           std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            // For parameters (int, const std::string&) this reads args[0] as int and args[1] as
            // std::string.
            function(args[Index].template as<std::remove_cvref_t<Params>>()...);
            return {};
        } else {
            return function(args[Index].template as<std::remove_cvref_t<Params>>()...);
        }
    }

    Body body_;
};

}  // namespace funfair
