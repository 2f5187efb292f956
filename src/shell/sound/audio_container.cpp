#include "shell/sound/audio_container.h"

namespace funfair {

AudioClipPtr AudioContainerSO::find(std::string_view clipName) const {
    for (const AudioClipPtr& clip : clips) {
        if (clip && clip->name() == clipName) return clip;
    }
    return nullptr;
}

AudioClipPtr AudioContainerSO::getClip(std::string_view clipName) const {
    AudioClipPtr clip = find(clipName);
    if (!clip) Log::warning("Audio not found: {}", clipName);
    return clip;
}

}  // namespace funfair
