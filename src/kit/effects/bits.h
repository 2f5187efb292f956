#pragma once

#include "engine/core/ease.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "prelude/prelude.h"

/// What particles are made of. The meshes are white, about one unit across, and solid: particles that shrink away
/// need no sorting or blending, and look like toys.
namespace funfair::kit::bits {

MeshPtr puff();
MeshPtr star();
/// A flat star with four thin points.
MeshPtr glint();
/// A flat, spiky flash.
MeshPtr flash();
/// A thin ring that lies flat.
MeshPtr ring();
/// A flat sliver along y.
MeshPtr streak();
MeshPtr shard();
MeshPtr heart();

/// For the interface, where particles are pictures.
Sprite starPicture();
Sprite dotPicture();
Sprite glowPicture();

std::vector<Colour> partyColours();

inline const Material kUnlit{.unlit = true, .doubleSided = true};

// Sizes over a life.
/// Springs up, lingers and dwindles.
inline const Curve kPop{{0, 0.3f}, {0.12f, 1.1f}, {0.25f, 1}, {0.65f, 0.8f}, {1, 0}};
/// Full size until near the end.
inline const Curve kLast{{0.8f, 1}, {1, 0}};
inline const Curve kDwindle{{0, 1}, {1, 0}};
/// Fast and then slow, for rings that fade as they grow.
inline const Curve kSpread{{0, 0.15f}, {0.25f, 0.62f}, {0.55f, 0.88f}, {1, 1}};

}  // namespace funfair::kit::bits
