#pragma once

#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// The name of the fair in an arch of coloured letters, along which a wave runs. About 960 wide.
ui::Box& logo(ui::Parent parent, const ui::Place& place);

}  // namespace funfair::kit
