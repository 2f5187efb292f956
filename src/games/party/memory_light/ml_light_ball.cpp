/*
 * Answers a press on the ball only while the game is in its Repeating state: the game hears of the
 * colour first, then the ball flares.
 */
#include "games/party/memory_light/ml_light_ball.h"

#include "engine/render/tweens.h"
#include "games/party/memory_light/memory_light.h"

namespace funfair::memory_light {

void MLLightBall::onCreate() {
    // Taken once, so that flares that overlap sink from and return to this height, not wherever
    // the button has got to.
    restY_ = button->localPosition().y;
}

void MLLightBall::onPress() {
    if (!memoryLight || memoryLight->gameState != GameState::Repeating) return;
    memoryLight->OnLightClick(lightColor);
    Flare();
}

void MLLightBall::Flare() {
    note->play();
    flareFX->play();
    tween::colour(*lamp, lit, kLightUpSeconds)
        .onComplete({this, [this] { tween::colour(*lamp, unlit, kDimSeconds).ease(Ease::InQuad); }});
    tween::punchScale(*button, Vec3(kSwell), kSwellSeconds);
    tween::moveLocalY(*button, restY_ - kSink, kSinkSeconds)
        .ease(Ease::OutQuint)
        .onComplete({this, [this] { tween::moveLocalY(*button, restY_, kSinkSeconds).ease(Ease::OutQuint); }});
}

}  // namespace funfair::memory_light
