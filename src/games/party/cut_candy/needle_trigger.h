#pragma once

#include "prelude/prelude.h"

namespace funfair::cut_candy {

class CutCandyManager;

/// On the collider of the moving needle's tip: tells the manager what it touches and leaves.
class NeedleTrigger : public Component {
public:
    Ref<CutCandyManager> manager;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace funfair::cut_candy
