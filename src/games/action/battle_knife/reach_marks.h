#pragma once

#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair::battle_knife {

class Fighter;

/// Shows on the floor how far a fighter reaches, so that a newcomer sees what can hit them before it does: a bot's
/// fan of sight while it walks, a full round while it stands looking about, and the player's throwing ring, which
/// lights up while a foe is inside it. Nothing shows before the level starts or once the fighter is down; after a loss,
/// only the reach of the foe whose knife felled the player.
class ReachMarks : public Component {
public:
    Ref<Fighter> fighter;
    /// A bot's: what it sees walking, and standing.
    Ref<Object> fan, round;
    /// Their colours, and the stronger one that they take while the bot winds up a throw, so that a newcomer sees the
    /// knife coming before it flies.
    Colour fanColour, roundColour, windUpColour;
    /// The player's.
    Ref<Object> ring;
    Ref<MeshRenderer> ringRenderer;
    /// The ring's colour with no foe inside it, and with one.
    Colour ringIdle, ringReady;

private:
    void onLateFrame() override;
};

}  // namespace funfair::battle_knife
