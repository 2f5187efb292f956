/*
 * Hands out the networks of a format one attempt at a time. beginLoad sets the start and the
 * number of attempts; then each nextLoad or nextBanner gives one id, moving from the circle to the
 * fallback list by itself. With circle 3,8, fallback 0 and indexShowCircle 1, nextLoad gives 8, 3,
 * 0 and then none.
 */
#include "ads/order_walk.h"

namespace funfair {

std::vector<int> NetworkOrder::from(int rotation) const {
    std::vector<int> ids;
    for (std::size_t i = 0; i < circle.size(); ++i) ids.push_back(circle[(rotation + i) % circle.size()]);
    ids.insert(ids.end(), fallback.begin(), fallback.end());
    return ids;
}

void OrderWalk::keepInRange(NetworkOrder order) {
    if (indexShowCircle >= std::ssize(order.circle)) indexShowCircle = 0;
}

void OrderWalk::rotate(NetworkOrder order) {
    ++indexShowCircle;
    keepInRange(order);
}

void OrderWalk::beginLoad(NetworkOrder order) {
    keepInRange(order);
    if (order.circle.empty()) return beginFallback(order);
    stepLoad = 0;
    indexLoad = indexShowCircle;
    countLoad = std::ssize(order.circle);
}

void OrderWalk::beginFallback(NetworkOrder order) {
    stepLoad = 1;
    indexLoad = 0;
    countLoad = std::ssize(order.fallback);
}

std::optional<int> OrderWalk::nextLoad(NetworkOrder order) {
    if (countLoad <= 0) return {};
    // Chosen before beginFallback can change stepLoad below, so the last attempt of the circle
    // still reads the circle.
    const std::span<const int> list = stepLoad == 0 ? order.circle : order.fallback;
    const int index = indexLoad;
    if (++indexLoad >= std::ssize(list)) indexLoad = 0;
    if (--countLoad == 0 && stepLoad == 0) beginFallback(order);
    if (index >= std::ssize(list)) return {};
    return list[index];
}

std::optional<int> OrderWalk::nextBanner(NetworkOrder order) {
    if (stepLoad == 0) {
        keepInRange(order);
        indexLoad = indexShowCircle;
        // indexLoad is already set, so this moves the start of the next call only.
        if (countLoad > 0) rotate(order);
    } else if (indexLoad >= std::ssize(order.fallback)) {
        indexLoad = 0;
    }
    return nextLoad(order);
}

}  // namespace funfair
