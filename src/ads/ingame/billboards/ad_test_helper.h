#pragma once

#include "ads/ingame/billboards/billboard.h"
#include "ads/ingame/billboards/pooled_provider.h"

namespace funfair {

/// Shows at once, with the service's default picture on each surface that has a texture.
class AdTestObject : public Billboard {
public:
    bool isLoaded() override { return true; }

private:
    void prepare(const std::shared_ptr<Texture>& ttdf) override;
};

/// Serves billboards that need no network, under any type: for trying out where a level puts them.
class AdTestHelper : public PooledProvider {
public:
    explicit AdTestHelper(AdCanvasType type) : PooledProvider(type, "cvtest_default") {}
};

}  // namespace funfair
