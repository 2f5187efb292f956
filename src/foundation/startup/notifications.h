#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace funfair {

/// One daily notification.
struct NotiData {
    int id = 0;
    int hour = 0;
    /// The minute.
    int minus = 0;
    std::string repeat;
    std::string titleNoti;
    std::string msgNoti;

    void fields(auto& f) {
        f("id", id);
        f("hour", hour);
        f("minus", minus);
        f("repeat", repeat);
        f("titleNoti", titleNoti);
        f("msgNoti", msgNoti);
    }
};

/// The schedule of local notifications.
struct NotifyObject {
    /// Where the resource store keeps its JSON text.
    static constexpr std::string_view kPath = "LocalNotify/Android/dataNotify";

    /// Raise it with every change, or devices keep the schedule that they have.
    int ver = 0;
    std::vector<NotiData> data;

    void fields(auto& f) {
        f("ver", ver);
        f("data", data);
    }

    /// The first notification for each time of day, such as "09:30".
    OrderedMap<std::string, NotiData> getGroupNoti() const;
};

/// Hands the schedule to the device, unless it has this version already.
void scheduleNotifications();

}  // namespace funfair
