#include "shell/wheel/skill_button.h"

namespace funfair {
namespace {

constexpr float kEdgeGap = 50;

bool isAdvertisement(const Texture& picture) {
    return picture.path == "ads" || picture.path.ends_with("/ads");
}

}  // namespace

void SkillButton::activate(const Sprite& sprite) {
    icon->sprite = sprite;
    object().setActive(sprite && !isAdvertisement(*sprite));
}

void SkillButton::comeToRest() {
    // Where it rests, at its own size from the first frame it is drawn, so that wherever it shows it takes the tap:
    // a large button that slid there from the middle of the screen covered the runner and let a tap on it fall through.
    ui::Box& box = button->box();
    const Vec2 anchor(1, restHeight);
    box.setPlace(ui::anchored(anchor, {-kEdgeGap, 0}, box.size()).pivoted(anchor));
}

}  // namespace funfair
