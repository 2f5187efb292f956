#pragma once

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Bridge {

/// The camera on its own object: it follows the player from behind and above, looks down at a fall, and stays close
/// for a win.
class CameraControler : public Component {
public:
    static inline SoleInstance<CameraControler> instance;

    Ref<Object> Player;
    float Speed = 5;
    bool FolowPlayer = false;

    void PlayerLose();
    void PlayerVictory();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override { FolowPlayer = true; }
    void onLateFrame() override;
};

}  // namespace funfair::Bridge
