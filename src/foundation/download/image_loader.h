#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "prelude/prelude.h"

namespace funfair {

using TextureCallback = Callback<std::shared_ptr<Texture>>;
using SpriteCallback = Callback<Sprite>;

/// Loads remote pictures through the file cache, one download at a time in the order asked. The sizes that its
/// operations take are hints and change nothing.
class ImageLoader : public Component {
public:
    static inline Ref<ImageLoader> instance;

    /// Calls `cb` in a later frame with the picture, never with null: if it cannot be had, `cb` is not called. Without
    /// a callback this only fills the cache. Without an instance it does nothing.
    static void loadImageTexture(const std::string& url, int w, int h, TextureCallback cb = {});
    /// Answers with the picture of this cache name, or with null if it is missing (at once) or damaged.
    void loadTextureFromCache(const std::string& name, int w, int h, TextureCallback callbackLoad);
    /// A player's profile picture from the social network.
    static void loadImageFb(std::string_view fbId, SpriteCallback s, int w, int h);

    /// The whole texture as a sprite; null for null.
    static Sprite createSprite(std::shared_ptr<Texture> texture) { return texture; }
    /// The name under which the cache keeps an address. It is always one plain file name, whatever the address.
    static std::string url2nameData(std::string_view url, int typeData);

    /// Keeps a picture in the data folder under a plain name, and loads it again if it is there.
    static void saveTexture(const std::shared_ptr<Texture>& texture, std::string_view name);
    static void loadSprite(std::string_view name, int width, int height, SpriteCallback action);
    /// As above if there is a name; otherwise downloads `path`, if that looks like a web address, and saves it.
    static void loadSprite(const std::string& path, std::string_view name, int width, int height,
                           SpriteCallback action);

private:
    struct ImageLoaderRequest {
        std::string url;
        TextureCallback callbackTt;
    };

    void onCreate() override;
    void loadNext();
    void download(const ImageLoaderRequest& request);

    bool isLoading_ = false;
    std::deque<ImageLoaderRequest> listLoad_;
};

}  // namespace funfair
