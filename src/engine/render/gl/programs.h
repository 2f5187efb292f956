#pragma once

#include <map>
#include <string>

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// The context's programs, each built when first used: building one is a good part of a frame. A software driver
/// keeps each program's compiled code and the versions of it that it made for each state, so those that no frame has
/// used for a while, such as the ones that only painted a portrait or the splash, are given back.
class Programs {
public:
    /// Puts it in use. The reference holds until the end of the frame.
    Program& use(const std::string& name, const std::string& defines = {});
    /// Once a frame: drops the programs that no frame has used for a while. Returns whether it dropped any.
    bool dropIdle();

private:
    /// Two seconds of drawing, or of time in which frames were drawn, as for meshes and portraits.
    static constexpr std::uint64_t kIdleFrames = 120;

    struct Built {
        Built(const std::string& name, const std::string& defines) : program(name, defines) {}

        Program program;
        std::uint64_t lastUsed = 0;
        std::int64_t lastUsedInFrame = 0;
    };

    std::map<std::pair<std::string, std::string>, Built> built_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
