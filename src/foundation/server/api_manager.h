#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace engine {
class HttpRequest;
}

namespace funfair::server {

class BaseApi;

/// Told whether a request succeeded, with the reply if it did and the error's text if not.
using ApiResult = Callback<bool, const std::string&>;
using FormEntries = OrderedMap<std::string, std::string>;

struct RequestOptions {
    /// Seconds; 0 or less for no limit.
    int timeout = 0;
    /// A cached reply answers in place of the server.
    bool isgetCache = false;
    /// A successful reply is put in the cache.
    bool isCache = false;
};

/// The client of the game's servers. Every request answers once, in a later frame; nothing is retried or thrown.
/// One that the server has not answered when the app quits fails then, so that its sender can keep it for later.
class ApiManager : public Component {
public:
    static inline Ref<ApiManager> instance;

    /// Typed requests that SingletonApi should use instead of making its own.
    std::vector<Ref<BaseApi>> listApi;

    void getRequest(const std::string& urlget, ApiResult result, RequestOptions options = {});
    /// A form with no body.
    void postRequest(const std::string& urlPost, ApiResult result, RequestOptions options = {});
    /// A form whose whole body is `data`, percent-encoded.
    void postRequest(const std::string& urlPost, const std::string& data, ApiResult result,
                     RequestOptions options = {});
    /// The bytes as they are, labelled as JSON.
    void postRequest(const std::string& urlPost, const std::vector<std::uint8_t>& bytes, ApiResult result,
                     RequestOptions options = {});
    /// A multipart form. `dictionaryFiles` maps field names to the paths of files.
    void postRequest(const std::string& urlPost, const FormEntries& field, const FormEntries& dictionaryFiles,
                     ApiResult result, RequestOptions options = {});

    /// The time by a public web site's clock, in milliseconds since 1970 in the device's time zone; or false and -1.
    void getTimeOnline(Callback<bool, std::int64_t> result);

    /// The cached reply for an address; empty if there is none.
    static std::string getCache(const std::string& url);
    static void saveCache(const std::string& url, const std::string& dataUrl);

    template <class T>
    Ref<T> checkApi() const {
        for (const Ref<BaseApi>& api : listApi) {
            if (const Ref<T> found = api.as<T>()) return found;
        }
        return {};
    }

private:
    void onCreate() override;
    void onQuit() override;
    void send(HttpRequest request, ApiResult result, RequestOptions options);

    /// Who waits for the server, by the number of the request.
    std::map<std::int64_t, ApiResult> unanswered_;
    std::int64_t requestCount_ = 0;
};

}  // namespace funfair::server
