#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fresh folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    /// The path of something inside.
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    /// What it holds directly, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

}  // namespace engine
