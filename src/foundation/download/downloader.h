#pragma once

#include <deque>
#include <string>

#include "prelude/prelude.h"

namespace engine {
struct HttpReply;
}

namespace funfair {

/// Told 1 when the file is there, -1 when the download or the write failed.
using DownloadCallback = Callback<int>;

/// Downloads http and https addresses to files, one at a time in the order asked. Without an instance it does nothing.
class Downloader : public Component {
public:
    /// The kinds of data. They differ only in the suffix of their cache names.
    static constexpr int kText = 0;
    static constexpr int kImage = 1;
    static constexpr int kData = 2;

    static inline Ref<Downloader> instance;

    /// Without a `path` these go to the address's file in the cache, and answer at once if it is there already.
    static void downloadText(const std::string& url, const std::string& path = "", DownloadCallback cb = {});
    static void downloadImage(const std::string& url, const std::string& path = "", DownloadCallback cb = {});
    static void downloadData(const std::string& url, const std::string& path = "", DownloadCallback cb = {});

    /// The cache folder.
    static std::string pathCache();
    /// Where the cache keeps this address, whether or not it has it.
    static std::string cacheFile(const std::string& url, int typeData);
    static bool isCached(const std::string& url, int typeData);
    /// Makes the cache folder if it is missing.
    static void checkDirecCache();

private:
    struct DownloadRequest {
        std::string url;
        std::string path;
        int typeData;
        DownloadCallback cb;
    };

    void onCreate() override;
    static void request(DownloadRequest download);
    void downloadNext();
    static bool store(const DownloadRequest& download, const HttpReply& reply);

    bool isLoading_ = false;
    std::deque<DownloadRequest> listLoad_;
};

}  // namespace funfair
