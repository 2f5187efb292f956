#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "prelude/prelude.h"

// Components that change how a surface looks. All but the last work on their object's MeshRenderer, and on it alone.
namespace funfair {

/// Scrolls the texture.
class ScrollingTexture : public Component {
public:
    /// Lengths of the texture a second.
    float speedX = 0;
    float speedY = 0;

private:
    void onFrame() override;
};

enum class Axes { X, Y, Z, XY, XZ, YZ, XYZ };

/// Repeats the texture once for each `scaleFactor` of the object's scale.
class TiledWall : public Component {
public:
    /// XY tiles a wall along its length and XZ a floor both ways. The others do nothing.
    Axes axes = Axes::XZ;
    float scaleFactor = 5;

    void setTiling();

private:
    void onFirstFrame() override { setTiling(); }
};

/// One texture for each material of a background.
struct ListTextures {
    std::vector<Sprite> textureBackground;
};

/// Gives a background one of several sets of textures, at random when it starts.
class BackgroundController : public Component {
public:
    std::vector<MaterialPtr> backgroundMaterials;
    std::vector<ListTextures> listTextures;

    void switchTextures(int id);

private:
    void onFirstFrame() override;
};

}  // namespace funfair
