#pragma once

#include "kit/widgets/widgets.h"

// What the game's own cards, tiles and posters for advertisements have in common.
namespace funfair {

/// The tag that tells the player that this is an advertisement, `at` from the top left corner of its parent.
inline void adTag(ui::Parent parent, Vec2 at) {
    auto& tag = ui::panel(parent, ui::topLeft(at, {80, 52}), palette::sun,
                          {.radius = 18, .outline = 4, .outlineColour = palette::ink});
    kit::inkText(tag, "Ad", ui::fill(), kit::kSmallText);
}

/// Only the look of a button, for a card that takes the click as a whole. The face is the label's parent.
inline ui::Label& callToAction(ui::Parent parent, const ui::Place& place) {
    auto& face = ui::panel(parent, place, kit::colourOf(kit::Role::Go));
    const float height = face.box().size().y;
    face.shape = {
        .radius = height / 3, .shading = 0.12f, .lip = height / 10, .outline = 5, .outlineColour = palette::ink};
    auto& caption = kit::text(face, "INSTALL", ui::inset(16, 4, 16, height / 8), height / 2);
    caption.style.tags = false;
    return caption;
}

}  // namespace funfair
