/*
 * Keeps a game's picture addresses both as the joined text and split at the commas.
 */
#include "analytics/promo_game_ob.h"

#include "engine/core/strings.h"

namespace funfair {

void PromoGameOb::setImg(std::string dli) {
    icons = std::move(dli);
    listImgs = engine::strings::split(icons, ",");
}

}  // namespace funfair
