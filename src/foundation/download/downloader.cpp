/*
 * Fetches addresses into files through one queue. The three public download calls differ only in
 * their log text and kind; request settles the target path and either answers from the cache or
 * queues the work. downloadNext sends the front entry, and its reply handler stores the body,
 * tells the callback and starts the next entry. isLoading_ is what keeps a second download from
 * starting meanwhile.
 */
#include "foundation/download/downloader.h"

#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/download/image_loader.h"

namespace funfair {
namespace {

constexpr int kDone = 1;
constexpr int kFailed = -1;

}  // namespace

void Downloader::onCreate() {
    if (!instance) instance = this;
}

void Downloader::downloadText(const std::string& url, const std::string& path, DownloadCallback cb) {
    Log::debug("mysdk: downloadText={}", url);
    request({url, path, kText, std::move(cb)});
}

void Downloader::downloadImage(const std::string& url, const std::string& path, DownloadCallback cb) {
    Log::debug("mysdk: downloadImg={}", url);
    request({url, path, kImage, std::move(cb)});
}

void Downloader::downloadData(const std::string& url, const std::string& path, DownloadCallback cb) {
    Log::debug("mysdk: downloadData={}", url);
    request({url, path, kData, std::move(cb)});
}

std::string Downloader::pathCache() {
    return DataFolder::path() + "/caches";
}

std::string Downloader::cacheFile(const std::string& url, int typeData) {
    // The name comes from ImageLoader, so a picture fetched by downloadImage without a path is
    // later found in the cache by loadImageTexture.
    return pathCache() + '/' + ImageLoader::url2nameData(url, typeData);
}

bool Downloader::isCached(const std::string& url, int typeData) {
    return files::exists(cacheFile(url, typeData));
}

void Downloader::checkDirecCache() {
    try {
        files::makeFolder(pathCache());
    } catch (const FileError& error) {
        Log::warning("mysdk: ex={}", error.what());
    }
}

void Downloader::request(DownloadRequest download) {
    constexpr std::size_t kShortestPath = 3;
    if (!instance) return;
    // A path of under three characters counts as none. Only then is an existing file accepted, and
    // the callback runs before request returns; with a path of the caller's own, the address is
    // fetched again even if the file exists.
    if (download.path.size() < kShortestPath) {
        download.path = cacheFile(download.url, download.typeData);
        if (files::exists(download.path)) return download.cb(kDone);
    }
    if (instance->isLoading_) Log::debug("mysdk: DownLoadUtil-doDownloadData: pending");
    instance->listLoad_.push_back(std::move(download));
    instance->downloadNext();
}

void Downloader::downloadNext() {
    if (isLoading_ || listLoad_.empty()) return;
    isLoading_ = true;
    const DownloadRequest download = std::move(listLoad_.front());
    listLoad_.pop_front();

    Log::debug("mysdk: DownLoadUtil={}, type={}", download.url, download.typeData);
    const auto onReply = [this, download](const HttpReply& reply) {
        // Cleared before the callback, so that a download requested inside it can start at once.
        // The new request joins the back of the queue, so older entries still go first, and the
        // downloadNext below then returns without effect.
        isLoading_ = false;
        guard([&] { download.cb(store(download, reply) ? kDone : kFailed); });
        downloadNext();
    };
    Http::send(HttpRequest::get(download.url), {this, onReply});
}

bool Downloader::store(const DownloadRequest& download, const HttpReply& reply) {
    if (!reply.ok()) {
        Log::info("mysdk: DownLoadUtil err={}", reply.error);
        return false;
    }
    try {
        // A failure to make the folder is only logged there; if the write then fails too, that is
        // what turns the result to false.
        checkDirecCache();
        files::write(download.path, reply.body);
    } catch (const FileError& error) {
        Log::info("mysdk: DownLoadUtil err write file err={}", download.typeData);
        Log::warning("mysdk: DownLoadUtil err write file err={}", error.what());
        return false;
    }
    Log::debug("mysdk: DownLoadUtil done 1");
    return true;
}

}  // namespace funfair
