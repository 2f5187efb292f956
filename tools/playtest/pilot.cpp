/*
 * Keeps the table of pilots by game name, and turns positions in the world into movements of
 * thumbs. `FirstPerson::act` runs once a frame: `stickAlong` gives the walking thumb its way, and
 * `turnTowards` the angles that the other thumb drags out in limited steps. `drag_` carries that
 * thumb's offset from frame to frame, and is empty while the thumb is up.
 */
#include "playtest/pilot.h"

#include <map>

#include "shell/menu/game.h"

namespace funfair::playtest {
namespace {

auto& pilots() {
    // Built at first use, so registrations that run during static initialisation in other files
    // find it ready in whatever order they come.
    static std::map<std::string, PilotEntry, std::less<>> entries;
    return entries;
}

}  // namespace

void storeShellLevel(int id, int level) {
    GameContains saved = GameContains::load();
    auto record = std::ranges::find(saved.listGame, id, &Game::id);
    if (record == saved.listGame.end()) record = saved.listGame.insert(record, {.id = id});
    record->winCount = level - 1;
    saved.save();
}

Vec2 stickTowards(Vec3 from, Vec3 to) {
    return maths::normalised(Vec2(to.x - from.x, to.z - from.z));
}

namespace {

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Of a way, in degrees: 0 along +z, 90 along +x.
float yawOf(Vec3 way) {
    return glm::degrees(std::atan2(way.x, way.z));
}

float pitchOf(Vec3 way) {
    const float length = glm::length(way);
    // Up is negative: the way (0, 1, 1) gives -45. The clamp keeps a rounding error from taking
    // asin out of its range, which would give NaN.
    return length > 0 ? -glm::degrees(std::asin(std::clamp(way.y / length, -1.0f, 1.0f))) : 0;
}

float wrapDegrees(float angle) {
    // Brings an angle into -180 to 180, so that a turn goes the short way round: 350 becomes -10.
    return std::remainder(angle, 360.0f);
}

}  // namespace

Vec2 FirstPerson::stickAlong(Vec3 forward, Vec3 walk) {
    const Vec3 ahead = flat(forward);
    // A view straight up or down has no front over the ground, and normalising a zero vector would
    // give NaN.
    if (glm::length(ahead) <= 0 || glm::length(flat(walk)) <= 0) return Vec2(0);
    const Vec3 front = glm::normalize(ahead);
    // The view's right, over the ground: a quarter turn of yaw from its front.
    const Vec3 right(front.z, 0, -front.x);
    const Vec3 way = glm::normalize(flat(walk));
    // Looking along +x, right is -z, so a walk along +z gives (-1, 0): the stick goes left.
    return maths::normalised(Vec2(glm::dot(way, right), glm::dot(way, front)));
}

Vec2 FirstPerson::turnTowards(Vec3 eye, Vec3 forward, Vec3 target) {
    const Vec3 to = target - eye;
    if (glm::length(flat(to)) <= 0) return Vec2(0);
    return {wrapDegrees(yawOf(to) - yawOf(forward)), pitchOf(to) - pitchOf(forward)};
}

bool FirstPerson::isFacing(Vec3 eye, Vec3 forward, Vec3 target, float degrees) {
    const Vec3 to = target - eye;
    if (glm::length(to) <= 0 || glm::length(forward) <= 0) return true;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), glm::normalize(forward)), -1.0f, 1.0f))) <=
           degrees;
}

void FirstPerson::act(Hands& hands, Vec3 eye, Vec3 forward, Vec3 target, Vec3 walk) {
    const Vec2 stick = stickAlong(forward, walk);
    if (stick == Vec2(0)) {
        hands.lift(layout_.stickFinger);
    } else {
        hands.steer(layout_.stick, stick, layout_.stickFinger);
    }

    // Dragging right turns the yaw up, and dragging up tilts the view up.
    const Vec2 turn = turnTowards(eye, forward, target);
    // At 0.1 degrees a pixel, a turn of 20 degrees wants 200 pixels; a `fastestDrag` of 40 cuts
    // this frame's step to 40 pixels, or 4 degrees. y changes sign because pitch grows downwards
    // and the screen's y upwards.
    const Vec2 wanted(turn.x / layout_.degreesPerPixel, -turn.y / layout_.degreesPerPixel);
    const float reach = glm::length(wanted);
    const Vec2 step = reach > layout_.fastestDrag ? wanted * (layout_.fastestDrag / reach) : wanted;
    constexpr float kRoom = 300;
    if (!drag_) {
        drag_ = Vec2(0);
        hands.hold(layout_.pad, layout_.padFinger);
        return;
    }
    if (glm::length(*drag_ + step) > kRoom) {
        // A thumb that has come to the pad's edge lifts, to come down again in the next frame, which turns nothing.
        hands.lift(layout_.padFinger);
        drag_.reset();
        return;
    }
    *drag_ += step;
    hands.hold(layout_.pad + *drag_, layout_.padFinger);
}

void FirstPerson::letGo(Hands& hands) {
    hands.lift(layout_.stickFinger);
    hands.lift(layout_.padFinger);
    drag_.reset();
}

const PilotEntry& pilotOf(std::string_view game) {
    const auto found = pilots().find(game);
    if (found == pilots().end()) throw std::runtime_error(fmt::format("{} has no pilot", game));
    return found->second;
}

void addPilot(std::string game, PilotEntry entry) {
    // The first pilot of a name stays: emplace leaves an existing entry as it is.
    pilots().emplace(std::move(game), std::move(entry));
}

}  // namespace funfair::playtest
