#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A named sound in an Ogg Vorbis file. Making one reads nothing, and it is decoded only when it is really heard.
class AudioClip {
public:
    AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    /// Seconds at pitch 1. A file that cannot be read is an error, and has length 0.
    float length() const;

private:
    std::string name_;
    std::string path_;
    mutable std::optional<float> length_;
};

/// How clips are kept and passed. Null is "no clip", and playing it does nothing.
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
