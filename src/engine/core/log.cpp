/*
 * Filters messages by an atomic threshold, formats those that pass, and hands them to one
 * replaceable sink, which a mutex keeps to one thread at a time.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Debug;
// Recursive, so that a sink may itself log without deadlocking its own thread.
std::recursive_mutex sinkMutex;
Log::Sink currentSink = Log::print;

}  // namespace

void Log::setThreshold(LogLevel level) {
    threshold = level;
}

Log::Sink Log::setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log::print(LogLevel level, std::string_view text) {
    static const bool verbose = std::getenv("FUNFAIR_VERBOSE") != nullptr;
    static constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
    if (level < LogLevel::Warning && !verbose) return;
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

void Log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Checked before formatting, so a dropped message costs neither the text nor the lock.
    if (level < threshold) return;
    const std::string text = fmt::vformat(format, args);
    const std::scoped_lock lock(sinkMutex);
    currentSink(level, text);
}

}  // namespace engine
