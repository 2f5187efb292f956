#pragma once

#include "engine/audio/audio_source.h"
#include "prelude/prelude.h"

namespace funfair {

/// A short animation and its sound.
struct VideoClip {
    Template scene;
    AudioClipPtr sound;
};

/// Shows a video. Its object holds the picture, which builds `clip.scene` whenever it is switched on.
class VideoPlayer : public Component {
public:
    VideoClip clip;
    Ref<AudioSource> soundtrack;

    /// From its beginning. The picture goes on moving when the sound is over.
    void play() {
        stop();
        object().setActive(true);
        soundtrack->clip = clip.sound;
        soundtrack->play();
    }
    void stop() { object().setActive(false); }
};

}  // namespace funfair
