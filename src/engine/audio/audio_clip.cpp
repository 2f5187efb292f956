/*
 * Measures a clip when first asked, storing 0 beforehand so that a failed read is not tried again.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/decoder.h"
#include "engine/core/log.h"

namespace engine {

float AudioClip::length() const {
    if (!length_) {
        length_ = 0;
        guarded(name_, [this] { length_ = static_cast<float>(audio::Decoder(path_).seconds()); });
    }
    return *length_;
}

}  // namespace engine
