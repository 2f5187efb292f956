/*
 * Registers the caller's callback with the current real time, then posts a request with what that
 * returns.
 */
#include "foundation/server/gift_code_api.h"

#include "foundation/device/game_helper.h"

namespace funfair::server {

void GiftCodeAPI::check(std::string_view /*code*/, ReplyCallback cb) {
    postRequest(addQueueCallback(GameHelper::currentTimeMillisReal(), std::move(cb)), "");
}

}  // namespace funfair::server
