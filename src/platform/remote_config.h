#pragma once

#include <string>

#include "prelude/prelude.h"

namespace funfair {

/// The remote-configuration service. Its callbacks come on the main thread, in a later frame.
class RemoteConfigClient {
public:
    enum class FetchStatus { Success, Failure, Pending };

    virtual ~RemoteConfigClient() = default;

    /// Fetches unless the values in hand are younger than this.
    virtual void fetch(int cacheSeconds, Callback<> done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    /// Makes the fetched values the ones that `value` reads.
    virtual void activate(Callback<> done) = 0;
    /// Empty for a key that is absent.
    virtual std::string value(const std::string& key) const = 0;
};

}  // namespace funfair
