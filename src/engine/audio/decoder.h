#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace engine::audio {

/// Reads the samples of a mono or stereo Ogg Vorbis file.
class Decoder {
public:
    /// Throws if the file is missing or is not such a file.
    explicit Decoder(const std::string& path);
    ~Decoder();

    int channels() const;
    int sampleRate() const;
    double seconds() const;

    void seek(double seconds);
    /// The next stretch, with the channels interleaved. It is short only at the end of the file, unless it wraps round.
    std::vector<std::int16_t> read(double seconds, bool wrap = false);
    std::vector<std::int16_t> readAll() { return read(seconds() + 1); }

private:
    std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace engine::audio
