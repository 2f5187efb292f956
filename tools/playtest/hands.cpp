/*
 * Turns what a pilot or the monkey wants of its fingers into presses, moves and releases on the
 * input feed. The set `down_` decides which: the first hold of a finger presses, later ones move
 * it, and lifting a finger that is not down does nothing.
 */
#include "playtest/hands.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"

namespace funfair::playtest {
namespace {

/// Just inside the ring of the kit's stick.
constexpr float kStickReach = 140;

}  // namespace

void Hands::hold(Vec2 point, int finger) {
    point = glm::clamp(point, Vec2(0), Screen::size());
    down_.insert(finger).second ? input_feed::press(finger, point) : input_feed::move(finger, point);
}

void Hands::push(Vec2 centre, Vec2 offset, int finger) {
    hold(isDown(finger) ? centre + offset : centre, finger);
}

void Hands::steer(Vec2 centre, Vec2 way, int finger) {
    push(centre, way * kStickReach, finger);
}

void Hands::lift(int finger) {
    if (down_.erase(finger) > 0) input_feed::release(finger);
}

void Hands::letGo() {
    while (!down_.empty()) lift(*down_.begin());
}

bool Hands::tap(Vec2 point, int finger) {
    constexpr int kFramesBetweenTaps = 10;
    if (!isReadyToTap()) return false;
    // A tap in frame 50 makes every tap before frame 60 answer false, whichever finger it names.
    nextTapFrame_ = Time::frameCount() + kFramesBetweenTaps;
    // The finger may still be held elsewhere; without this the hold would only slide it, with no
    // new press.
    lift(finger);
    hold(point, finger);
    lift(finger);
    return true;
}

bool Hands::tap(std::string_view control, int finger) {
    const auto found = isReadyToTap() ? ui::reach(control) : std::nullopt;
    return found && tap(found->point, finger);
}

void Hands::type(std::string_view text) {
    input_feed::type(text);
}

bool Hands::isReadyToTap() const {
    return Time::frameCount() >= nextTapFrame_;
}

}  // namespace funfair::playtest
