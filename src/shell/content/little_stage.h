#pragma once

#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::shell {

/// A live picture of a toy theatre, which fills its place. `cast` builds on the middle of its round stage, afresh each
/// time the picture is shown. The camera looks along +z, and sees about three units up from there.
ui::Image& littleStage(ui::Parent parent, const ui::Place& place, Colour curtain, Template cast);

}  // namespace funfair::shell
