#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/world.h"
#include "engine/storage/record.h"
#include "foundation/server/api_manager.h"

namespace funfair::server {

/// A kind of request to the game's server. Each request has an id, under which its answer comes back.
class BaseApi : public Service {
public:
    void getRequest(std::int64_t idRequest, const std::string& url, RequestOptions options = {}) {
        ApiManager::instance->getRequest(url, answerTo(idRequest), options);
    }
    // The bodies are those of ApiManager::postRequest.
    void postRequest(std::int64_t idRequest, const std::string& url, RequestOptions options = {}) {
        ApiManager::instance->postRequest(url, answerTo(idRequest), options);
    }
    void postRequest(std::int64_t idRequest, const std::string& url, const std::string& data,
                     RequestOptions options = {}) {
        ApiManager::instance->postRequest(url, data, answerTo(idRequest), options);
    }
    void postRequest(std::int64_t idRequest, const std::string& url, const std::vector<std::uint8_t>& bytes,
                     RequestOptions options = {}) {
        ApiManager::instance->postRequest(url, bytes, answerTo(idRequest), options);
    }
    void postRequest(std::int64_t idRequest, const std::string& url, const FormEntries& field,
                     const FormEntries& dictionaryFiles, RequestOptions options = {}) {
        ApiManager::instance->postRequest(url, field, dictionaryFiles, answerTo(idRequest), options);
    }

protected:
    virtual void onLoadOk(std::int64_t idRequest, const std::string& data) = 0;
    virtual void onLoadErr(std::int64_t idRequest, const std::string& error) = 0;

private:
    ApiResult answerTo(std::int64_t idRequest) {
        return {this, [this, idRequest](bool succeeded, const std::string& text) {
                    succeeded ? onLoadOk(idRequest, text) : onLoadErr(idRequest, text);
                }};
    }
};

/// The one T, whose replies are JSON records of the type TObj.
template <class T, Record TObj>
class SingletonApi : public BaseApi {
public:
    /// Told the reply, or null if there was none that could be read.
    using ReplyCallback = Callback<const TObj*>;

    static T& instance() {
        if (!instance_) instance_ = ApiManager::instance->checkApi<T>();
        if (!instance_) instance_ = service<T>();
        return *instance_;
    }

    /// Keeps the callback and returns its id: `idRequest`, or the next higher one if that has been passed already.
    std::int64_t addQueueCallback(std::int64_t idRequest, ReplyCallback callBack) {
        if (!callBack) return idRequest;
        idCurrentMax_ = idCurrentMax_ < idRequest || idCurrentMax_ < 0 ? idRequest : idCurrentMax_ + 1;
        callBacks_[idCurrentMax_] = std::move(callBack);
        return idCurrentMax_;
    }

protected:
    virtual void process(std::int64_t /*idRequest*/, const TObj& /*data*/) {}
    virtual void onError(std::int64_t /*idRequest*/, const std::string& /*error*/) {}

    /// Calls the callback that is kept under this id, if any, and forgets it.
    void answer(std::int64_t idRequest, const TObj* reply) {
        if (const auto waiting = callBacks_.extract(idRequest)) waiting.mapped()(reply);
    }

    void onLoadOk(std::int64_t idRequest, const std::string& data) override {
        std::string error;
        const std::optional<TObj> reply = parseRecord<TObj>(data, &error);
        reply ? process(idRequest, *reply) : onError(idRequest, error);
    }
    void onLoadErr(std::int64_t idRequest, const std::string& error) override { onError(idRequest, error); }

private:
    static inline Ref<T> instance_;
    std::map<std::int64_t, ReplyCallback> callBacks_;
    std::int64_t idCurrentMax_ = -1;
};

/// The plainest reply.
struct ApiResultOb {
    std::string message;
    int status = 0;

    void fields(auto& f) {
        f("message", message);
        f("status", status);
    }
};

}  // namespace funfair::server
