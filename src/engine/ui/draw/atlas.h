#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace engine::ui {

/// Where a piece lies in the atlas: texture coordinates for a bottom left and a top right corner, and for a letter
/// the channel that holds its distance field.
struct AtlasPlace {
    Rect uv;
    int channel = 0;
};

/// The one texture that holds the glyphs, emoji and small sprites in use, so that they share draw calls. Each is
/// added when it is first asked for. A letter's distance field takes one channel, so that four lie on top of each
/// other where a picture takes all four.
class Atlas {
public:
    Atlas();

    static bool suits(const Texture& sprite);

    AtlasPlace letter(std::uint32_t glyph);
    /// These keep a copy near the size in real pixels at which it is shown, in place of mipmaps.
    Rect emoji(std::uint32_t glyph, float shownWidth);
    Rect sprite(const Sprite& sprite, float shownWidth);

    /// Whether something found no room, and got an empty place.
    bool hasOverflowed() const { return overflowed_; }
    /// Empties it. If it had run out of room, the first time it only empties, which drops whatever is no longer shown,
    /// such as the menu's letters once a level plays; if it runs out again within ten seconds of that, it grows, while
    /// it may. Whether painting again may find room now.
    bool clear();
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

    /// A row of pieces of about one height. A shelf of letters is filled channel by channel.
    struct Shelf {
        int top;
        int height;
        bool letters;
        std::array<int, 4> used{};
    };

    /// `make` stores it, and is called only the first time.
    AtlasPlace find(const Key& key, const std::function<AtlasPlace()>& make);
    /// The top left corner of a place of this size, and its channel, or none if there is no room.
    std::optional<std::pair<glm::ivec2, int>> place(glm::ivec2 wanted, bool letters);
    /// Copies rows of texels in, from the top, framed by a copy of their edge. A letter's field goes to one channel
    /// of what is there; a picture's colours are premultiplied.
    template <class Texel>
    AtlasPlace store(std::span<const Texel> texels, int width, int height);

    /// It starts small, and grows when it runs out of room, up to a limit.
    glm::ivec2 size_;
    std::optional<gl::Texture2d> texture_;
    std::map<Key, AtlasPlace> places_;
    std::vector<Shelf> shelves_;
    /// Kept alive, so that no other sprite gets the address that is the key of one.
    std::vector<Sprite> sprites_;
    bool overflowed_ = false;
    int clears_ = 0;
    /// The frame in which it was last emptied, at its size, for want of room.
    std::optional<std::int64_t> emptiedForRoom_;
};

}  // namespace engine::ui
