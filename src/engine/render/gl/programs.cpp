/*
 * Hands out shader programs cached by name and defines, stamping each use with two clocks that the
 * once-a-frame sweep compares with its limits.
 */
#include "engine/render/gl/programs.h"

#include "engine/core/time.h"

namespace engine::gl {

Program& Programs::use(const std::string& name, const std::string& defines) {
    Built& built = built_.try_emplace({name, defines}, name, defines).first->second;
    built.any = {drawn_, Time::frameCount()};
    if (portraitsUnderWay_ == 0) built.byCamera = built.any;
    built.program.use();
    return built.program;
}

bool Programs::dropIdle() {
    ++drawn_;
    return std::erase_if(built_, [&](const auto& entry) {
               const Built& built = entry.second;
               return isIdle(built.any, kIdleAfterPortraits) && isIdle(built.byCamera, kIdleAfterCameras);
           }) > 0;
}

// A Use that was never stamped holds half the lowest integer, so both differences are huge without
// overflowing and it counts as idle.
bool Programs::isIdle(const Use& use, std::int64_t frames) const {
    return drawn_ - use.drawn > frames || Time::frameCount() - use.frame > frames;
}

}  // namespace engine::gl
