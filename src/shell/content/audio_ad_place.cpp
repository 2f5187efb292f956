/*
 * Makes a bare named box, with no behaviour added here.
 */
#include "shell/content/audio_ad_place.h"

namespace funfair::shell {

ui::Box& audioAdPlace(ui::Parent canvas) {
    return ui::box(canvas, "AudioAd", ui::topLeft({130, -420}, {200, 200}));
}

}  // namespace funfair::shell
