/*
 * Wraps a vorbisfile handle that is opened in the constructor and cleared in the destructor. Reads
 * continue from the handle's current position, which seeking and wrapping move.
 */
#include "engine/audio/decoder.h"

#include <bit>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine::audio {

Decoder::Decoder(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file_.get()) != 0) throw std::runtime_error("cannot read the sound " + path);
    if (channels() > 2 || seconds() <= 0) {
        // The destructor does not run when a constructor throws, so the open file is released
        // here.
        ov_clear(file_.get());
        throw std::runtime_error("the sound " + path + " is empty or has more than two channels");
    }
}

Decoder::~Decoder() {
    ov_clear(file_.get());
}

int Decoder::channels() const {
    return ov_info(file_.get(), 0)->channels;
}

int Decoder::sampleRate() const {
    return static_cast<int>(ov_info(file_.get(), 0)->rate);
}

double Decoder::seconds() const {
    return ov_time_total(file_.get(), -1);
}

void Decoder::seek(double seconds) {
    ov_time_seek(file_.get(), seconds);
}

std::vector<std::int16_t> Decoder::read(double seconds, bool wrap) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    // Rounded down to whole frames before multiplying by the channels, so left and right stay
    // paired: 0.2 seconds of stereo at 44100 Hz is 8820 frames, or 17640 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * sampleRate()) * channels());
    std::size_t filled = 0;
    bool justWrapped = false;
    while (filled < samples.size()) {
        // One call may return less than was asked for, hence the loop.
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>((samples.size() - filled) * kSampleBytes),
                                   std::endian::native == std::endian::big, kSampleBytes, /*sgned=*/1, nullptr);
        if (bytes > 0) {
            filled += bytes / kSampleBytes;
        } else if (!wrap || justWrapped || ov_pcm_seek(file_.get(), 0) != 0) {
            break;
        }
        // Two reads in a row without data, with a rewind between them, end the loop instead of
        // rewinding for ever.
        justWrapped = bytes <= 0;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace engine::audio
