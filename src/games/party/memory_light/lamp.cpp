/*
 * Passes a press on a lamp to the manager while taps count, and plays the flare's note, sparkle,
 * colour and movement together.
 */
#include "games/party/memory_light/lamp.h"

#include "engine/render/tweens.h"
#include "games/party/memory_light/game_manager.h"

namespace funfair::memory_light {

void Lamp::onCreate() {
    restY_ = button->localPosition().y;
}

void Lamp::onPress() {
    if (!game || !game->isTakingTaps()) return;
    game->onLampTapped(colourIndex);
    flare();
}

void Lamp::flare() {
    note->play();
    flareFx->play();
    tween::colour(*lamp, lit, kLightUpSeconds)
        .onComplete({this, [this] { tween::colour(*lamp, unlit, kDimSeconds).ease(Ease::OutQuad); }});
    tween::punchScale(*button, Vec3(kSwell), kSwellSeconds);
    // Measured from restY_, not the present height: a glass resting at 2.6 sinks to 2.5 and
    // returns to 2.6.
    tween::moveLocalY(*button, restY_ - kSink, kSinkSeconds)
        .ease(Ease::OutQuint)
        .onComplete({this, [this] { tween::moveLocalY(*button, restY_, kSinkSeconds).ease(Ease::OutQuint); }});
}

}  // namespace funfair::memory_light
