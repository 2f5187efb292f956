/*
 * Checks reading, writing, painting and generating images, and how textures and sprites keep or
 * find theirs. A small gradient with changing colour and alpha serves as the sample for the file
 * formats. The decoding tests feed it back whole, then broken in chosen ways, then with random
 * damage; a refusal shows as an empty result, not as an exception. The later tests paint by hand,
 * generate on several threads and store sprites as text.
 */
#include <atomic>

#include <stb/stb_image_write.h>

#include "engine/core/random.h"
#include "engine/render/sprite_record.h"
#include "stage.h"

namespace engine {
namespace {

using ImageTest = WorldTest;

Image gradient() {
    return Image::generate(24, 16, [](Vec2 uv) { return Colour{uv.x, uv.y, 0.5f, 1 - uv.x / 2}; });
}

// Called by stb for each piece of the file; the first argument is the string given to the writer.
void appendTo(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

std::string jpegOf(const Image& image) {
    return image.encodeJpeg(95);
}

/// A PNG file whose header claims another size than its data has.
std::string claiming(std::string png, std::uint32_t width, std::uint32_t height) {
    // A PNG header keeps the width in bytes 16 to 19 and the height in 20 to 23, highest byte
    // first. For 4000, which is 0x0fa0, byte 19 becomes 0xa0 and byte 18 becomes 0x0f.
    for (int i = 0; i < 4; ++i) {
        png[19 - i] = static_cast<char>(width >> 8 * i);
        png[23 - i] = static_cast<char>(height >> 8 * i);
    }
    return png;
}

TEST_F(ImageTest, ReadsPngAndJpeg) {
    EXPECT_TRUE(Image::decode(gradient().encodePng()) == gradient());
    const auto photo = Image::decode(jpegOf(gradient()));
    ASSERT_TRUE(photo);
    // JPEG is lossy, so the colour is compared loosely, and it has no alpha, so the pixel comes
    // back opaque.
    EXPECT_THAT(photo->at(18, 3), Shows(gradient().at(18, 3).colour()));
    EXPECT_EQ(photo->at(18, 3).a, 255);
}

TEST_F(ImageTest, RefusesWhatIsBrokenHugeOrOfAnotherKind) {
    const std::string png = gradient().encodePng();
    std::string bitmap;
    stbi_write_bmp_to_func(appendTo, &bitmap, 24, 16, 4, gradient().pixels().data());
    const std::map<std::string, std::string> cases{
        {"empty", ""},
        {"a web page", "<html>Not found</html>"},
        {"another format", bitmap},
        {"cut short", png.substr(0, png.size() / 2)},
        {"too wide", Image(Image::kLongestSide + 1, 1).encodePng()},
        {"claims billions of pixels", claiming(png, 0x7fffffff, 0x7fffffff)},
        {"claims more than it has", claiming(png, 4000, 4000)},
        {"inflates far beyond its size", claiming(Image(1024, 1024).encodePng(), 1, 1)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(Image::decode(bytes)) << name;
}

TEST_F(ImageTest, SurvivesRandomDamage) {
    // The seed is fixed, so a failure comes back on the next run.
    RandomStream luck(7);
    for (const std::string& whole : {gradient().encodePng(), jpegOf(gradient())}) {
        for (int i = 0; i < 200; ++i) {
            std::string bytes = whole;
            luck.pick(bytes) = static_cast<char>(luck.below(0, 256));
            // A changed byte may still leave a readable picture. That is allowed, as long as its
            // size keeps within the limit.
            if (const auto image = Image::decode(bytes)) {
                EXPECT_LE(std::max(image->width(), image->height()), Image::kLongestSide);
            }
        }
    }
}

TEST_F(ImageTest, PaintsOverWhatIsThereAndStaysInside) {
    Image image(20, 20);
    image.fillCircle({0, 0}, 8, colours::red);
    image.drawLine({-50, 15.5f}, {90, 15.5f}, 1, colours::green);
    // Placed at (-5, -2), the 30 by 5 picture covers the whole width but only rows 0 to 2. Over
    // red it mixes half and half; over clear pixels it keeps its own colour and alpha.
    image.drawImage(Image(30, 5, kBlue.withAlpha(0.5f)), -5, -2);
    EXPECT_EQ(image.at(3, 4), Pixel::from(colours::red));
    EXPECT_EQ(image.at(7, 7).a, 0);
    EXPECT_EQ(image.at(19, 15), Pixel::from(colours::green));
    EXPECT_THAT(image.at(1, 1), Shows(Colour{0.5f, 0, 0.5f}));
    EXPECT_EQ(image.at(19, 2), Pixel::from(kBlue.withAlpha(0.5f)));
    // This pixel is made of rows 14 and 15, of which only the lower is painted. Colours must be
    // weighted by alpha, or the clear row would pull the green towards black.
    EXPECT_THAT(image.resized(10, 10).at(8, 7), Shows(colours::green)) << "clear pixels must not darken an edge";
}

TEST_F(ImageTest, GeneratesALargePictureOnSeveralThreadsPixelByPixel) {
    // It reads a picture that is painted at its first use, as a shadow of another does.
    const Sprite ramp = Texture::painted(256, 1, [](Image& image) {
        for (int x = 0; x < 256; ++x) image.at(x, 0) = {static_cast<std::uint8_t>(x), 0, 0, 255};
    });
    // Atomic because the lambda below runs on several threads at once.
    std::atomic<int> asked = 0;
    // Its rows do not divide evenly among the threads.
    const Image image = Image::generate(256, 301, [&](Vec2 uv) {
        ++asked;
        return ramp->image().at(static_cast<int>(uv.x * 256), 0).colour().withAlpha(uv.y);
    });
    EXPECT_EQ(asked, 256 * 301);
    for (const auto& [x, y] : {std::pair(0, 0), {17, 100}, {255, 150}, {128, 151}, {3, 300}}) {
        // uv is taken at the middle of a pixel and its y grows upwards, while rows count from the
        // top. Row 0 therefore has the alpha 1 - 0.5 / 301.
        EXPECT_EQ(image.at(x, y), Pixel::from({x / 255.0f, 0, 0, 1 - (y + 0.5f) / 301})) << x << ", " << y;
    }

    const auto failing = [](Vec2 uv) { return uv.y > 0.9f ? throw std::runtime_error("no paint") : colours::white; };
    // A failure on any of the threads has to reach the caller.
    EXPECT_THROW(Image::generate(256, 301, failing), std::runtime_error);
}

TEST_F(ImageTest, APictureMadeFromAnImageKeepsItsPixels) {
    const Sprite given = Texture::fromImage(gradient());
    // There is no painter to ask again here, so forgetting must leave these pixels alone.
    given->forgetPixels();
    EXPECT_EQ(given->image().at(5, 7), gradient().at(5, 7));
}

TEST_F(ImageTest, ASpriteIsStoredAsItsPath) {
    sprites::addFolder("hats/",
                       [](std::string_view name) { return name == "top" ? Texture::forCamera(1, 1) : nullptr; });
    const std::vector<Sprite> worn{sprites::load("hats/top"), nullptr};
    EXPECT_EQ(toJson(worn).dump(), R"(["hats/top",""])");
    // A path that its folder does not know reads as null, which equals the second entry of worn.
    EXPECT_EQ(parseRecord<std::vector<Sprite>>(R"(["hats/top","hats/gone"])"), worn);
    EXPECT_FALSE(parseRecord<Sprite>("3"));
}

}  // namespace
}  // namespace engine
