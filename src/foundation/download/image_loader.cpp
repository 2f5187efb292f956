/*
 * Gets pictures from the file cache or the network and hands them to callbacks as textures.
 * loadImageTexture queues a request; loadNext serves it from the cache if the file exists, and
 * otherwise download fetches it, writes it to the cache, calls back and returns to loadNext.
 * Separately, saveTexture and the loadSprite pair keep named PNG files in the data folder, outside
 * queue and cache. File errors are logged here and become a null picture or a skipped write.
 */
#include "foundation/download/image_loader.h"

#include <algorithm>

#include "engine/core/dispatcher.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/base64.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/download/downloader.h"
#include "platform/device.h"

namespace funfair {
namespace {

/// A user's id is appended to it.
const DeviceMember kProfileUrl("profile_picture_url", "");

/// Makes sure that remote text names a file in the folder it is put after, and nowhere else.
std::string plainName(std::string name) {
    // "../a" becomes ".._a". The unsigned parameter matters: where char is signed, the bytes of
    // non-ASCII UTF-8 letters would be negative, fall below the space and be replaced too.
    std::ranges::replace_if(
        name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
    return name;
}

std::string savedPath(std::string_view name) {
    return fmt::format("{}/{}.png", DataFolder::path(), plainName(std::string(name)));
}

/// Null, with a warning, for anything but a sound picture of a sensible size.
Sprite decode(std::string_view bytes, std::string_view source) {
    std::optional<Image> image = Image::decode(bytes);
    if (!image) Log::warning("{} is not a usable picture", source);
    return image ? Texture::fromImage(std::move(*image)) : nullptr;
}

Sprite readPicture(const std::string& path) {
    try {
        const std::optional<std::string> bytes = files::read(path);
        return bytes ? decode(*bytes, path) : nullptr;
    } catch (const FileError& error) {
        Log::warning("mysdk: ex={}", error.what());
        return nullptr;
    }
}

Sprite pictureIn(const HttpReply& reply, const std::string& url) {
    if (!reply.ok()) Log::info("the picture {} did not load: {}", url, reply.error);
    return reply.ok() ? decode(reply.body, url) : nullptr;
}

// The data is PNG whatever suffix the path has, so a cache file named .jpg may hold PNG. Reading
// copes because decode is given the bytes for the picture and the path only for its warning.
void writePicture(Texture& texture, const std::string& path, std::string_view operation) {
    try {
        files::write(path, texture.image().encodePng());
    } catch (const FileError& error) {
        Log::warning("mysdk: ImageLoader-{} err={}", operation, error.what());
    }
}

}  // namespace

void ImageLoader::onCreate() {
    if (!instance) instance = this;
}

std::string ImageLoader::url2nameData(std::string_view url, int typeData) {
    std::string_view stem = url;
    std::string_view suffix = typeData == Downloader::kImage ? ".jpg" : typeData == Downloader::kText ? ".txt" : ".dat";
    const std::size_t dot = url.rfind('.');
    const std::size_t tailLength = dot == std::string_view::npos ? 0 : url.size() - dot;
    if (tailLength >= std::string_view(".js").size() && tailLength <= std::string_view(".jpeg").size()) {
        stem = url.substr(0, dot);
        suffix = url.substr(dot);
    }
    return plainName(toBase64(stem).append(suffix));
}

void ImageLoader::loadImageTexture(const std::string& url, int /*w*/, int /*h*/, TextureCallback cb) {
    if (!instance) return;
    instance->listLoad_.push_back({url, std::move(cb)});
    instance->loadNext();
}

void ImageLoader::loadNext() {
    // Cached requests do not occupy the line, so the loop runs on until a download starts or the
    // queue is empty. The cache is checked when a request's turn comes: of two requests for one
    // address, the second finds the file that the first has written.
    while (!isLoading_ && !listLoad_.empty()) {
        const ImageLoaderRequest request = std::move(listLoad_.front());
        listLoad_.pop_front();
        if (!Downloader::isCached(request.url, Downloader::kImage)) return download(request);
        if (!request.callbackTt) continue;

        // loadTextureFromCache answers null for a missing or damaged file; dropping it here keeps
        // the promise that loadImageTexture's callback gets no null.
        const auto passOn = [cb = request.callbackTt](Sprite texture) {
            if (texture) cb(std::move(texture));
        };
        loadTextureFromCache(url2nameData(request.url, Downloader::kImage), 0, 0, {this, passOn});
    }
}

void ImageLoader::download(const ImageLoaderRequest& request) {
    isLoading_ = true;
    const auto onReply = [this, request](const HttpReply& reply) {
        // Cleared before the callback, so that a picture requested there can start loading at
        // once. A failed reply skips the callback but still reaches loadNext, so one bad address
        // does not hold up the queue.
        isLoading_ = false;
        if (const Sprite texture = pictureIn(reply, request.url)) {
            // Cached first, so that the callback may rely on finding it there.
            writePicture(*texture, Downloader::cacheFile(request.url, Downloader::kImage), "saveTextturetocache");
            guard([&] { request.callbackTt(texture); });
        }
        loadNext();
    };
    Http::send(HttpRequest::get(request.url), {this, onReply});
}

void ImageLoader::loadTextureFromCache(const std::string& name, int /*w*/, int /*h*/, TextureCallback callbackLoad) {
    if (!callbackLoad) return;
    const std::string path = Downloader::pathCache() + '/' + plainName(name);
    if (!files::exists(path)) return callbackLoad(nullptr);
    // Reading and decoding wait for the dispatcher, so a found picture arrives after this call has
    // returned. If the file is gone by then, readPicture yields null.
    Dispatcher::post([path, callbackLoad = std::move(callbackLoad)] {
        if (callbackLoad) callbackLoad(readPicture(path));
    });
}

void ImageLoader::loadImageFb(std::string_view fbId, SpriteCallback s, int w, int h) {
    if (kProfileUrl.text().empty()) return;
    // The id is encoded so that its characters cannot alter the rest of the address. The size is
    // part of the address, so the same player at 50 by 50 and at 100 by 100 takes two cache files.
    const auto url = fmt::format("{}{}/picture?width={}&height={}", kProfileUrl.text(), percentEncoded(fbId), w, h);
    loadImageTexture(url, w, h, std::move(s));
}

void ImageLoader::saveTexture(const std::shared_ptr<Texture>& texture, std::string_view name) {
    if (texture) writePicture(*texture, savedPath(name), "SaveTexture");
}

void ImageLoader::loadSprite(std::string_view name, int /*width*/, int /*height*/, SpriteCallback action) {
    // Reads during the call, and the action runs before it returns. If there is no usable picture,
    // the action is not called.
    if (const Sprite sprite = readPicture(savedPath(name))) action(sprite);
}

void ImageLoader::loadSprite(const std::string& path, std::string_view name, int width, int height,
                             SpriteCallback action) {
    if (!name.empty()) return loadSprite(name, width, height, std::move(action));

    const auto mentions = [lower = strings::lower(path)](const char* word) { return strings::contains(lower, word); };
    if (!mentions("http://") && !mentions("https://") && !mentions("www")) return;
    const auto onReply = [path, action](const HttpReply& reply) {
        const Sprite sprite = pictureIn(reply, path);
        if (sprite) action(sprite);
        // A failed download arrives here as null, which saveTexture ignores. The name is empty on
        // this branch, so the picture goes to the file ".png" and replaces the one saved there
        // before.
        saveTexture(sprite, "");
    };
    Http::send(HttpRequest::get(path), Callback<const HttpReply&>::unowned(onReply));
}

}  // namespace funfair
