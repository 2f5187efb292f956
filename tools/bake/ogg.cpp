/*
 * Encodes a wave as an Ogg Vorbis file. The Encoder writes the stream headers as it is built;
 * writeOgg() then feeds it interleaved samples in chunks and ends with an empty one, which makes
 * the codec give up its last packets. Inside, blocks become packets, packets fill pages, and pages
 * go to the file.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "bake/wave.h"

namespace bake {

namespace {

constexpr float kStereoQuality = 0.2f;
/// Effects are short, and their sharp edges need the bits.
constexpr float kMonoQuality = 0.5f;
constexpr std::size_t kChunkFrames = 1024;

class Encoder {
public:
    Encoder(int channels, int rate, std::ostream& out) : out_(out) {
        vorbis_info_init(&info_);
        vorbis_encode_init_vbr(&info_, channels, rate, channels == 1 ? kMonoQuality : kStereoQuality);
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);

        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing closes a page even when it is not full, because Vorbis audio has to begin on a
        // fresh page after the headers.
        writePages(ogg_stream_flush);
    }
    // A copy would free the same libvorbis state twice.
    Encoder(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    /// No frames ends the stream.
    void encode(const float* samples, int frames) {
        float** planes = vorbis_analysis_buffer(&state_, frames);
        // In stereo, sample 5 goes to plane 1, frame 2. With no frames the loop does not run, so
        // `samples` may then be null.
        for (int i = 0; i < frames * info_.channels; ++i) planes[i % info_.channels][i / info_.channels] = samples[i];
        vorbis_analysis_wrote(&state_, frames);
        // The codec buffers its input, so one call can yield no block or several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            writePages(ogg_stream_pageout);
        }
    }

private:
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page);) {
            out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out_;
    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void writeOgg(const Wave& wave, const std::string& path) {
    const std::string unfinished = path + ".new";
    std::ofstream file(unfinished, std::ios::binary);
    Encoder encoder(wave.channels, wave.rate, file);
    for (std::size_t done = 0; done < wave.frames(); done += kChunkFrames) {
        encoder.encode(&wave.samples[done * wave.channels], std::min(kChunkFrames, wave.frames() - done));
    }
    encoder.encode(nullptr, 0);
    // Buffered bytes can still fail to reach the disk on closing, so the check comes afterwards.
    // The rename waits for it, so a failed write leaves an earlier file at `path` as it was.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + unfinished);
    std::filesystem::rename(unfinished, path);
}

}  // namespace bake
