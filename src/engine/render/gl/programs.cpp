#include "engine/render/gl/programs.h"

#include "engine/core/time.h"

namespace engine::gl {

Program& Programs::use(const std::string& name, const std::string& defines) {
    Built& built = built_.try_emplace({name, defines}, name, defines).first->second;
    built.lastUsed = frame_;
    built.lastUsedInFrame = Time::frameCount();
    built.program.use();
    return built.program;
}

bool Programs::dropIdle() {
    ++frame_;
    return std::erase_if(built_, [&](const auto& entry) {
               const Built& built = entry.second;
               return frame_ - built.lastUsed > kIdleFrames ||
                      Time::frameCount() - built.lastUsedInFrame > static_cast<std::int64_t>(kIdleFrames);
           }) > 0;
}

}  // namespace engine::gl
