#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace engine::ui {

/// The one texture that holds the glyphs, emoji and small sprites in use, so that they share draw calls. Each is
/// added when it is first asked for. It answers texture coordinates for a bottom left and a top right corner.
class Atlas {
public:
    Atlas();

    static bool suits(const Texture& sprite);

    /// The distance field, in the alpha.
    Rect letter(std::uint32_t glyph);
    /// These keep a copy near the size in real pixels at which it is shown, in place of mipmaps.
    Rect emoji(std::uint32_t glyph, float shownWidth);
    Rect sprite(const Sprite& sprite, float shownWidth);

    /// Whether something found no room, and got an empty place.
    bool hasOverflowed() const { return overflowed_; }
    /// Empties it, and makes it larger if it had run out of room and may grow.
    void clear();
    /// How many times it has been emptied: places found before that are gone.
    int clears() const { return clears_; }

    const gl::Texture2d& texture() const { return *texture_; }

private:
    struct Key {
        enum Kind { Letter, Emoji, Sprite } kind;
        std::uintptr_t id;
        int halvings = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    /// `make` returns premultiplied pixels, and is called only the first time.
    Rect find(const Key& key, const std::function<Image()>& make);
    Rect store(const Image& image);

    /// It starts small, and grows when it runs out of room, up to a limit.
    int height_;
    std::optional<gl::Texture2d> texture_;
    std::map<Key, Rect> places_;
    std::vector<Shelf> shelves_;
    /// Kept alive, so that no other sprite gets the address that is the key of one.
    std::vector<Sprite> sprites_;
    bool overflowed_ = false;
    int clears_ = 0;
};

}  // namespace engine::ui
