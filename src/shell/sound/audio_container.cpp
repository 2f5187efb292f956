/*
 * Looks clips up by exact name, from the front of the list: empty entries are skipped, and the
 * first of two namesakes wins.
 */
#include "shell/sound/clip_list.h"

namespace funfair {

AudioClipPtr ClipList::find(std::string_view clipName) const {
    for (const AudioClipPtr& clip : clips) {
        if (clip && clip->name() == clipName) return clip;
    }
    return nullptr;
}

AudioClipPtr ClipList::getClip(std::string_view clipName) const {
    AudioClipPtr clip = find(clipName);
    if (!clip) Log::warning("Audio not found: {}", clipName);
    return clip;
}

}  // namespace funfair
