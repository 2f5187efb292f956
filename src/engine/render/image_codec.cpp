// The parts of Image that stand on libraries. Pictures come from the network, so they are decoded by the formats' own
// libraries, which are hardened against damaged files. stb only ever sees our own pixels.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include "engine/render/image.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::size_t kLongestFile = 32 << 20;

// Asked once the header is read but before pixels are allocated, which caps a decoded picture at
// 4096 * 4096 * 4 bytes, or 64 MiB.
bool isModest(unsigned width, unsigned height) {
    return std::max(width, height) <= Image::kLongestSide;
}

bool decodePng(std::string_view bytes, Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Releases libpng's state on the early return too; after png_image_finish_read, which releases
    // it itself, this does nothing.
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, &png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    if (!isModest(png.width, png.height)) return false;
    png.format = PNG_FORMAT_RGBA;
    image = Image(static_cast<int>(png.width), static_cast<int>(png.height));
    return png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr);
}

/// libjpeg reports trouble through callbacks that must not return.
class JpegDecoder {
public:
    JpegDecoder() {
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = this;
        errors_.error_exit = giveUp;
        // A warning means damaged or missing data, which libjpeg would paint grey.
        errors_.emit_message = [](j_common_ptr info, int level) { level < 0 ? giveUp(info) : void(); };
    }
    // info_ points at errors_, progress_ and this object itself, so a copy would still point into
    // the original.
    JpegDecoder(const JpegDecoder&) = delete;
    // Also runs when jpeg_create_decompress gave up early; info_ starts zeroed, so the library
    // then finds nothing to release.
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }

    bool decode(std::string_view bytes, Image& image) {
        // giveUp jumps back to here, with 1 as the result. The jump runs no destructors, so no
        // local of this function may own memory while the library is being called; the image
        // belongs to the caller.
        if (setjmp(escape_) != 0) return false;
        jpeg_create_decompress(&info_);
        // jpeg_create_decompress clears info_ except for err and client_data, so this has to come
        // after it.
        info_.progress = &progress_;
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info_, TRUE);
        if (!isModest(info_.image_width, info_.image_height)) return false;
        info_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        image = Image(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height));
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = &image.pixels()[info_.output_scanline * info_.output_width].r;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        return true;
    }

private:
    static void giveUp(j_common_ptr info) { std::longjmp(static_cast<JpegDecoder*>(info->client_data)->escape_, 1); }

    /// A small progressive file can hold enough scans to take minutes.
    static void limitScans(j_common_ptr info) {
        constexpr int kMostScans = 100;
        // The library calls this while it works: scan 100 still passes, scan 101 abandons the
        // file.
        if (static_cast<JpegDecoder*>(info->client_data)->info_.input_scan_number > kMostScans) giveUp(info);
    }

    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{.progress_monitor = limitScans};
    std::jmp_buf escape_{};
};

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kLongestFile) return {};
    Image image;
    // Whatever lacks the PNG signature goes to libjpeg, which rejects what is not a JPEG.
    const bool decoded = bytes.starts_with("\x89PNG") ? decodePng(bytes, image) : JpegDecoder().decode(bytes, image);
    // A failed decode may leave a partly filled image, which is dropped here.
    return decoded ? std::optional(std::move(image)) : std::nullopt;
}

std::string Image::encodePng() const {
    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer stb takes; the string
    // travels as `to`, and each call adds the next piece.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!isEmpty()) stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), 0);
    return bytes;
}

std::string Image::encodeJpeg(int quality) const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!isEmpty()) stbi_write_jpg_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), quality);
    return bytes;
}

Image Image::resized(int width, int height) const {
    constexpr int kAlphaChannel = 3;
    Image result(width, height);
    if (isEmpty() || result.isEmpty()) return result;
    // Naming the alpha channel makes stb weigh colours by alpha, so the hidden colour of clear
    // pixels does not bleed into edges. The sRGB variant averages in linear light.
    stbir_resize_uint8_srgb(&pixels_[0].r, width_, height_, 0, &result.pixels_[0].r, width, height, 0, kChannels,
                            kAlphaChannel, 0);
    return result;
}

}  // namespace engine
