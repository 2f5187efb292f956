#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log. Safe to use from any thread.
///
/// An error is a fault of the program (an exception that left a callback, a missing resource) and fails any test that
/// meets it. Trouble that the program is built to survive, such as a failed download or a damaged save, is a warning.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void debug(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Messages below this level are dropped. Everything passes at first.
    static void setThreshold(LogLevel level);

    /// Replaces where messages go and returns the previous sink. The first sink is `print`.
    static Sink setSink(Sink sink);

    /// Prints warnings and errors to standard error; the rest too if the environment sets FUNFAIR_VERBOSE.
    static void print(LogLevel level, std::string_view text);

private:
    static void write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs `action`, and logs an exception that leaves it instead of letting it end the frame.
template <class F>
void guarded(std::string_view where, F&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::error("in {}: {}", where, failure.what());
    }
}

}  // namespace engine
