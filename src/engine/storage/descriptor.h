#pragma once

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/storage/files.h"

// For this module's own use.
namespace engine::detail {

/// Owns a file descriptor. False when the call that should have made it failed.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (*this) ::close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] inline void throwFileError(std::string_view action, std::string_view path, int cause = errno) {
    throw FileError(fmt::format("cannot {} \"{}\": {}", action, path, std::strerror(cause)));
}

}  // namespace engine::detail
