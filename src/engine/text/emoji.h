#pragma once

#include <string_view>

#include "engine/render/texture.h"

// Emoji as square sprites, for the interface and for materials. Nothing is rasterised until one is drawn.
namespace engine::text {

/// Lets the resource store serve "emoji/🪙" and, by two-letter country code in either case, "flag/se". It opens no
/// file. The interface and the two functions below see to it themselves.
void addEmojiSprites();

/// Throws unless the text is exactly one emoji of the font.
Sprite emoji(std::string_view emoji);
/// Null if there is no such country.
Sprite flag(std::string_view countryCode);

}  // namespace engine::text
