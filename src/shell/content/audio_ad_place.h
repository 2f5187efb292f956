#pragma once

#include "engine/ui/box.h"
#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::shell {

/// The place that a level's canvas offers an audio advertisement: an empty box, 200 by 200, at the top left under the
/// home button, named "AudioAd". Its rules hand it to `AdAudioHelper::show` when the level's screen starts.
ui::Box& audioAdPlace(ui::Parent canvas);

}  // namespace funfair::shell
