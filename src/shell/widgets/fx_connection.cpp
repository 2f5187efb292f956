#include "shell/widgets/fx_connection.h"

#include "engine/tween/motion.h"

namespace funfair {
namespace {

constexpr Ease kEase = Ease::InOutCubic;
constexpr int kFx3Coins = 10;
constexpr float kFx3Life = 2.5f;
constexpr float kFx4Rise = 1.5f;

}  // namespace

void FXConnection::onFirstFrame() {
    firstPos = object().child(0).localPosition();
}

void FXConnection::ResetFx() {
    for (const auto& child : object().children()) child->setLocalPosition(firstPos);
}

Vec3 FXConnection::scatter() const {
    return {Random::range(-maxDistance, maxDistance), Random::range(-maxDistance, maxDistance), 0};
}

void FXConnection::PlayFx1(Vec3 point) {
    object().setPosition(point);
    ResetFx();
    const auto icons = object().children();
    for (int i = 0; i < std::ssize(icons); ++i) {
        tween::move(*icons[i], endPos->position(), moveTime).delay(0.09f * i).ease(kEase);
    }
}

Object& FXConnection::copyGroup() {
    return object().addChild("Flight");
}

void FXConnection::PlayFx3(Vec3 point, std::function<void()> /*callback*/) {
    Object& group = copyGroup();
    after(kFx3Life, [flight = Ref<Object>(&group)] {
        if (flight) flight->destroy();
    });
    for (int i = 0; i < kFx3Coins; ++i) {
        Object& coin = instantiate(this->coin, group, {.position = point});
        tween::move(coin, point + scatter(), moveTime / 3)
            .delay(0.025f * i)
            .ease(kEase)
            .onComplete({&coin, [this, &coin] {
                             if (!endPos) return;
                             tween::move(coin, endPos->position(), moveTime + 0.2f)
                                 .delay(moveUpDelayTime)
                                 .ease(kEase)
                                 .onComplete({&coin, [this, &coin] { IconScale(coin); }});
                         }});
    }
    after(1.5f, [this] { CallSound(); });
}

void FXConnection::PlayFX4(Vec3 point, int amount) {
    Object& group = copyGroup();
    bool first = true;
    for (int i = 0; i < amount; ++i) {
        Object& coin = instantiate(this->coin, group, {.position = point + Vec3(0, kFx4Rise, 0)});
        auto arrive = tween::move(coin, endPos->position(), moveTime).delay(0.05f * i).ease(kEase);
        if (!std::exchange(first, false)) continue;
        arrive.onComplete({&group, [this, &group] {
                               IconScale(*endPos);
                               group.destroy();
                           }});
    }
}

void FXConnection::IconScale(Object& target) {
    target.setLocalScale(1);
    tween::scale(target, 1.5f, 0.12f).onComplete({&target, [&target] { tween::scale(target, 1, 0.1f); }});
}

}  // namespace funfair
