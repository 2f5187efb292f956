#pragma once

#include "kit/figures/anatomy.h"
#include "kit/figures/look.h"
#include "kit/mesh/model.h"

/// The models that figures are put together from. Content has no need of these.
namespace funfair::kit::parts {

// Fur is dyed with the figure's colour, so these are its shades.
inline constexpr Colour kFur = colours::white;
inline constexpr Colour kShadedFur = Colour::hex(0xded2e4);
inline constexpr Colour kDarkFur = Colour::hex(0xa892ac);

inline constexpr Colour kBlush = Colour::hex(0xff9aa8);
inline constexpr Colour kGold = Colour::hex(0xffd04a);
inline constexpr Colour kNavy = Colour::hex(0x3b3a80);
inline constexpr Colour kSteel = Colour::hex(0xcfd8ee);

/// Keeps faces and gloves bright in the shade, where they would otherwise turn grey.
inline constexpr float kSoftGlow = 0.35f;

/// Stickers lie this far apart.
inline constexpr float kLayer = 0.003f;

struct EyeStyle {
    /// Degrees to each side.
    float apart = 24;
    float size = 1;
    /// Above the head's surface.
    float lift = 2 * kLayer;
    Colour colour = palette::ink;
    /// Whether the brows show in every expression.
    bool alwaysCross = false;
};

/// Every expression of the eyes, each on its bone.
void addEyes(Model& m, const Anatomy& anatomy, const EyeStyle& style = {});
/// What shows when the mouth opens.
void addOpenMouth(Model& m, const Anatomy& anatomy, float size = 1);

void addHead(Model& m, Head head);
/// The trunk and limbs.
void addBody(Model& m, Outfit outfit);
void addHeadwear(Model& m, Hair hair, Hat hat);
/// The hat alone, standing on the origin where it would sit on a head.
void addHat(Model& m, Hat hat);
/// Where a head's ears are hinged.
Anatomy anatomyOf(Head head);

struct BossDesign {
    const char* name;
    Colour colour;
    Anatomy anatomy;
    void (*describe)(Model&, const Anatomy&);
};
const BossDesign& designOf(Boss boss);

}  // namespace funfair::kit::parts
