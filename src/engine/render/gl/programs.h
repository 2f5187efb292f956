#pragma once

#include <limits>
#include <map>
#include <string>

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// The context's programs, each built when first used: building one is a good part of a frame. A software driver
/// keeps each program's compiled code and the versions of it that it made for each state, about a megabyte each,
/// so those that no frame has used for a while are given back: two seconds after they last painted a portrait, and
/// ten after a camera last drew with them, so that going from the menu into a level does not build them again.
class Programs {
public:
    /// Puts it in use. The reference holds until the end of the frame.
    Program& use(const std::string& name, const std::string& defines = {});
    /// Once a frame: drops the programs that no frame has used for a while. Returns whether it dropped any.
    bool dropIdle();
    /// Around the painting of a portrait, whose uses count only for the shorter while.
    void beginPortrait() { ++portraitsUnderWay_; }
    void endPortrait() { --portraitsUnderWay_; }

private:
    /// Of drawing, or of time in which frames were drawn, as for meshes and portraits.
    static constexpr std::int64_t kIdleAfterPortraits = 120;
    static constexpr std::int64_t kIdleAfterCameras = 600;

    /// When it was last used: in frames that were drawn, and in frames.
    struct Use {
        std::int64_t drawn = std::numeric_limits<std::int64_t>::min() / 2;
        std::int64_t frame = std::numeric_limits<std::int64_t>::min() / 2;
    };

    struct Built {
        Built(const std::string& name, const std::string& defines) : program(name, defines) {}

        Program program;
        Use any;
        Use byCamera;
    };

    bool isIdle(const Use& use, std::int64_t frames) const;

    std::map<std::pair<std::string, std::string>, Built> built_;
    std::int64_t drawn_ = 0;
    int portraitsUnderWay_ = 0;
};

}  // namespace engine::gl
