#include "games/action/imposter/camera_rig.h"

#include "games/action/imposter/imposter.h"

namespace funfair::imposter {
namespace {

constexpr float kFollowShare = 0.1f;
/// Seconds of walking that the view runs ahead by, at most this far, and the share of the way to that lead_ that it
/// closes each second.
constexpr float kLeadSeconds = 0.9f;
constexpr float kMostLead = 6;
constexpr float kLeadRate = 2;

}  // namespace

void CameraRig::onFirstFrame() {
    game = ImposterGame::instance.get();
}

void CameraRig::onLateFrame() {
    if (!game) return;
    const Object& player = game->player->object();
    // It draws back as the player grows, so that the player keeps its size on the screen and sees as far around it.
    const float growth = std::max(1.0f, player.localScale().x / PlayerMonster::kStartScale);
    const Vec3 at = player.position();
    if (hasLastPlayer_ && Time::delta() > 0) {
        Vec3 wanted = maths::flat(at - lastPlayer_) / Time::delta() * kLeadSeconds;
        if (glm::length(wanted) > kMostLead) wanted *= kMostLead / glm::length(wanted);
        lead_ += (wanted - lead_) * std::min(1.0f, kLeadRate * Time::delta());
    }
    lastPlayer_ = at;
    hasLastPlayer_ = true;
    Vec3 goal = at + lead_ + offset * growth;
    goal.z = std::max(goal.z, southmost);
    goal.x = std::clamp(goal.x, -sidemost, sidemost);
    object().setPosition(maths::lerp(object().position(), goal, kFollowShare));
}

}  // namespace funfair::imposter
