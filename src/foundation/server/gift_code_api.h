#pragma once

#include <string_view>
#include <vector>

#include "foundation/server/base_api.h"

namespace funfair::server {

struct GiftCodeRewardOb {
    int amount = 0;
    int type = 0;

    void fields(auto& f) {
        f("amount", amount);
        f("type", type);
    }
};

struct GiftCodeOb : ApiResultOb {
    std::vector<GiftCodeRewardOb> rewards;

    void fields(auto& f) {
        ApiResultOb::fields(f);
        f("rewards", rewards);
    }

    /// No kind of reward has been agreed with the server, so this grants nothing.
    void receiveReward() const {}
};

class GiftCodeAPI : public SingletonApi<GiftCodeAPI, GiftCodeOb> {
public:
    /// No server checks gift codes, so `cb` is always told null, in a later frame.
    void check(std::string_view code, ReplyCallback cb);

private:
    void process(std::int64_t idRequest, const GiftCodeOb& data) override { answer(idRequest, &data); }
    void onError(std::int64_t idRequest, const std::string& /*error*/) override { answer(idRequest, nullptr); }
};

}  // namespace funfair::server
