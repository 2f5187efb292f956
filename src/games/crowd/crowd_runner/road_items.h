#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

class CrowdController;

enum class MathType { Add, Sub, Mul };

/// One of a pair of number gates: the first runner through either adds, takes away or multiplies the crowd.
class GateItem : public Component {
public:
    MathType typeGate = MathType::Add;
    int amount = 1;
    Ref<ui::Label> textMesh;
    std::vector<Template> allyObject;
    Ref<MeshRenderer> meshRenderer;
    /// For adding and multiplying, then for taking away.
    Colour mats[2] = {{0.3f, 0.7f, 1, 0.55f}, {1, 0.35f, 0.35f, 0.55f}};
    Ref<GateItem> otherGate;
    bool disableGate = false;

    void deactivate() { disableGate = true; }
    void spawn(CrowdController& crowd);

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// Shows the gates of the level's theme.
class GateController : public Component {
public:
    std::vector<Ref<Object>> gates;

private:
    void onEnable() override;
};

/// A runner waiting on the road for the crowd to take it in.
class AllySpawner : public Component {
public:
    /// Melee, then ranged.
    std::vector<Template> aiCharacters;
    bool isRandom = true;
    bool isMelee = true;

private:
    void onFirstFrame() override;
};

/// A key on the road, there until it is first taken.
class ItemGift : public Component {
public:
    bool isTrigged = false;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::crowd_runner
