/*
 * Plays three coin flights to one target, each with its own timing. playFx1() moves the object's
 * own children, so it puts them back before each flight, while playFx3() and playFx4() fill a new
 * group with copies and destroy it afterwards. endPosition must be set before playFx1() or
 * playFx4() is called.
 */
#include "shell/widgets/fx_connection.h"

#include "engine/tween/motion.h"

namespace funfair {
namespace {

constexpr Ease kEase = Ease::InOutCubic;
constexpr int kFx3Coins = 10;
constexpr float kFx3Life = 2.5f;
constexpr float kFx4Rise = 1.5f;

}  // namespace

void FxConnection::onFirstFrame() {
    firstPosition = object().child(0).localPosition();
}

void FxConnection::resetFx() {
    for (const auto& child : object().children()) child->setLocalPosition(firstPosition);
}

Vec3 FxConnection::scatter() const {
    return {Random::range(-maxDistance, maxDistance), Random::range(-maxDistance, maxDistance), 0};
}

void FxConnection::playFx1(Vec3 point) {
    object().setPosition(point);
    // The children's places are local, so they start from the new point once the object has moved
    // there.
    resetFx();
    const auto icons = object().children();
    for (int i = 0; i < std::ssize(icons); ++i) {
        tween::move(*icons[i], endPosition->position(), moveTime).delay(0.09f * i).ease(kEase);
    }
}

Object& FxConnection::copyGroup() {
    return object().addChild("Flight");
}

void FxConnection::playFx3(Vec3 point, std::function<void()> /*callback*/) {
    Object& group = copyGroup();
    // The life must outlast the slowest coin. With the default times the last one lands after
    // 0.225 + 0.117 + 1 + 0.55, about 1.9 s, and its pulse ends near 2.1 s, before the group goes
    // at 2.5 s.
    after(kFx3Life, [flight = Ref<Object>(&group)] {
        if (flight) flight->destroy();
    });
    for (int i = 0; i < kFx3Coins; ++i) {
        Object& coin = instantiate(this->coin, group, {.position = point});
        tween::move(coin, point + scatter(), moveTime / 3)
            .delay(0.025f * i)
            .ease(kEase)
            .onComplete({&coin, [this, &coin] {
                             // Looked at again here because the target may have gone while the
                             // coin scattered.
                             if (!endPosition) return;
                             tween::move(coin, endPosition->position(), moveTime + 0.2f)
                                 .delay(moveUpDelayTime)
                                 .ease(kEase)
                                 .onComplete({&coin, [this, &coin] { iconScale(coin); }});
                         }});
    }
    after(1.5f, [this] { callSound(); });
}

void FxConnection::playFx4(Vec3 point, int amount) {
    Object& group = copyGroup();
    bool first = true;
    for (int i = 0; i < amount; ++i) {
        Object& coin = instantiate(this->coin, group, {.position = point + Vec3(0, kFx4Rise, 0)});
        auto arrive = tween::move(coin, endPosition->position(), moveTime).delay(0.05f * i).ease(kEase);
        // Only the first coin gets the handler below, so the target pulses once however many coins
        // fly.
        if (!std::exchange(first, false)) continue;
        arrive.onComplete({&group, [this, &group] {
                               iconScale(*endPosition);
                               group.destroy();
                           }});
    }
}

void FxConnection::iconScale(Object& target) {
    // Starts from normal size even if an earlier pulse had left the target swollen.
    target.setLocalScale(1);
    tween::scale(target, 1.5f, 0.12f).onComplete({&target, [&target] { tween::scale(target, 1, 0.1f); }});
}

}  // namespace funfair
