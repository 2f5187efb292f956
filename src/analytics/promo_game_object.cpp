/*
 * Stores picture addresses twice, joined and split, so that both always change together.
 */
#include "analytics/promo_game_object.h"

#include "engine/core/strings.h"

namespace funfair {

void PromoGameObject::setImage(std::string dli) {
    icons = std::move(dli);
    listImgs = engine::strings::split(icons, ",");
}

}  // namespace funfair
