#pragma once

#include <optional>
#include <span>
#include <vector>

namespace funfair {

/// The networks of a format in the order they are asked: a circle that rotates, then a fallback list. It only views
/// the lists, so it must not be kept.
struct NetworkOrder {
    std::span<const int> circle;
    std::span<const int> fallback;

    bool isEmpty() const { return circle.empty() && fallback.empty(); }
    /// The circle once round from `rotation`, then the fallback list.
    std::vector<int> from(int rotation) const;
    /// Where to look for a loaded advertisement: the circle, and with `isAll` or no circle the fallback list too.
    std::vector<int> toCheck(bool isAll) const {
        return isAll || circle.empty() ? from(0) : NetworkOrder{circle}.from(0);
    }
};

/// Where one format stands in its order. The order is given at every step, since configuration can change it while a
/// network is being waited for.
struct OrderWalk {
    /// Where in the circle the next show or load starts.
    int indexShowCircle = 0;
    int indexLoad = 0;
    /// 0 in the circle, 1 in the fallback list.
    int stepLoad = 0;
    /// Attempts left in that list.
    int countLoad = 0;

    void keepInRange(NetworkOrder order);
    void rotate(NetworkOrder order);

    void beginLoad(NetworkOrder order);
    /// The next network to load from; none when the walk has failed.
    std::optional<int> nextLoad(NetworkOrder order);
    /// The same for banners, whose load is their show: each network that is asked moves the rotation on.
    std::optional<int> nextBanner(NetworkOrder order);

    /// Offers the networks to `serve` until it answers true. The rotation ends on the one after it, or where it was.
    bool show(NetworkOrder order, auto serve) {
        keepInRange(order);
        std::size_t inCircle = order.circle.size();
        for (int id : order.from(indexShowCircle)) {
            if (inCircle > 0) {
                --inCircle;
                rotate(order);
            }
            if (serve(id)) return true;
        }
        return false;
    }

private:
    void beginFallback(NetworkOrder order);
};

}  // namespace funfair
