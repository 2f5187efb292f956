// The parts of Image that stand on the stb libraries.

#include <cstdlib>

#include "engine/render/image.h"

namespace {

/// The largest block that the decoder may ask for. A small file can claim few pixels and still inflate to gigabytes.
thread_local std::size_t largestBlock = 0;

}  // namespace

// The decoder is compiled here, rather than linked, to leave out the formats that we have no reason to trust.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MALLOC(size) ((size) > largestBlock ? nullptr : std::calloc(size, 1))
#define STBI_REALLOC(block, size) ((size) > largestBlock ? nullptr : std::realloc(block, size))
#define STBI_FREE(block) std::free(block)
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::size_t kLongestFile = 32 << 20;
/// The decoder's own tables.
constexpr std::size_t kWorkingBytes = 1 << 20;
/// Sixteen bits a channel, in a buffer that grows by doubling.
constexpr std::size_t kMostBytesPerPixel = 16;

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kLongestFile) return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    int width = 0;
    int height = 0;
    int channels = 0;
    largestBlock = kWorkingBytes + 2 * bytes.size();
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return {};
    if (width <= 0 || height <= 0 || width > kLongestSide || height > kLongestSide) return {};

    largestBlock += kMostBytesPerPixel * width * height;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, kChannels), &stbi_image_free);
    if (!decoded) return {};
    Image image(width, height);
    std::copy_n(decoded.get(), image.pixels().size_bytes(), reinterpret_cast<stbi_uc*>(image.pixels_.data()));
    return image;
}

std::string Image::encodePng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!isEmpty()) stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), 0);
    return bytes;
}

Image Image::resized(int width, int height) const {
    constexpr int kAlphaChannel = 3;
    Image result(width, height);
    if (isEmpty() || result.isEmpty()) return result;
    stbir_resize_uint8_srgb(&pixels_[0].r, width_, height_, 0, &result.pixels_[0].r, width, height, 0, kChannels,
                            kAlphaChannel, 0);
    return result;
}

}  // namespace engine
