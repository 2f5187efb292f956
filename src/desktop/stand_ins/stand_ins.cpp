#include "desktop/stand_ins/stand_ins.h"

#include "desktop/stand_ins/activity.h"

namespace funfair::desktop {

void installStandIns() {
    installActivity();
}

}  // namespace funfair::desktop
