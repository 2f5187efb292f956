/*
 * Reads the notification schedule from the resource store and passes its whole list to the device
 * as JSON when its version is higher than the last one remembered in the settings.
 */
#include "foundation/startup/notifications.h"

#include "engine/scene/resources.h"
#include "engine/storage/record.h"
#include "foundation/device/game_helper_android.h"
#include "foundation/settings/shared_settings.h"
#include "platform/java.h"

namespace funfair {

OrderedMap<std::string, NotificationData> NotifyObject::getGroupNotification() const {
    OrderedMap<std::string, NotificationData> byTime;
    for (const NotificationData& notification : data) {
        const std::string time = fmt::format("{:02}:{:02}", notification.hour, notification.minus);
        // The first entry wins: of two set for 9:05, both keyed "09:05", the later one is left
        // out.
        if (!byTime.contains(time)) byTime[time] = notification;
    }
    return byTime;
}

void scheduleNotifications() {
    constexpr StoredInt kVersionHandedOver{"mem_ver_data_noti", 0};
    GameHelperAndroid::setupEnvironmentNotify(std::string(kJavaPlayerClass), "app_icon");

    const auto text = resources::find<std::string>(NotifyObject::kPath);
    const auto schedule = text ? parseRecord<NotifyObject>(*text) : std::nullopt;
    if (!schedule || schedule->ver <= kVersionHandedOver.get()) return;
    // The version is remembered even when the list is empty, so an empty schedule also uses up its
    // number.
    kVersionHandedOver.set(schedule->ver);
    if (!schedule->data.empty()) GameHelperAndroid::setupLocalNotifyNotify(toJson(schedule->data).dump());
}

}  // namespace funfair
