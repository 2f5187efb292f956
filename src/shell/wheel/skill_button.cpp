#include "shell/wheel/skill_button.h"

#include "engine/tween/tween.h"

namespace funfair {
namespace {

constexpr float kSlideDelay = 0.3f;
constexpr float kSlideSeconds = 1;
constexpr float kEdgeGap = 50;
constexpr float kStartScale = 2.2f;

bool isAdvertisement(const Texture& picture) {
    return picture.path == "ads" || picture.path.ends_with("/ads");
}

}  // namespace

void SkillButton::activate(const Sprite& sprite) {
    icon->sprite = sprite;
    object().setActive(sprite && !isAdvertisement(*sprite));
}

void SkillButton::slideToEdge() {
    const auto place = [this](float along) {
        ui::Box& box = button->box();
        const Vec2 anchor(maths::lerp(0.5f, 1, along), maths::lerp(0.5f, restHeight, along));
        box.setPlace(ui::anchored(anchor, {-kEdgeGap * along, 0}, box.size()).pivoted(anchor));
        object().setLocalScale(maths::lerp(kStartScale, 1, along));
    };
    place(0);
    tween::value(this, 0.0f, 1.0f, kSlideSeconds, place).delay(kSlideDelay).ease(Ease::InOutCubic);
}

}  // namespace funfair
