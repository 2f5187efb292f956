#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace funfair {

/// One daily notification.
struct NotificationData {
    int id = 0;
    int hour = 0;
    /// The minute.
    int minus = 0;
    std::string repeat;
    std::string titleNotification;
    std::string messageNotification;

    void fields(auto& f) {
        f("id", id);
        f("hour", hour);
        f("minus", minus);
        f("repeat", repeat);
        f("titleNoti", titleNotification);
        f("msgNoti", messageNotification);
    }
};

/// The schedule of local notifications.
struct NotifyObject {
    /// Where the resource store keeps its JSON text.
    static constexpr std::string_view kPath = "LocalNotify/Android/dataNotify";

    /// Raise it with every change, or devices keep the schedule that they have.
    int ver = 0;
    std::vector<NotificationData> data;

    void fields(auto& f) {
        f("ver", ver);
        f("data", data);
    }

    /// The first notification for each time of day, such as "09:30".
    OrderedMap<std::string, NotificationData> getGroupNotification() const;
};

/// Hands the schedule to the device, unless it has this version already.
void scheduleNotifications();

}  // namespace funfair
