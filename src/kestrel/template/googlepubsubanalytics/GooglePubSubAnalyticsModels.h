#pragma once

#include "engine/core/Core.h"

#include <map>

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

/// What the topic receives. Every event is one record; one line of the restoration file, and one message of a batch,
/// is its JSON in Base64.
struct GooglePubSubAnalyticsModels {
    struct EventParam {
        std::string Key;
        std::string Value;

        RECORD(As("key", Key), As("value", Value))
    };

    struct UserProperty {
        std::string Key;
        std::string Value;

        RECORD(As("key", Key), As("value", Value))
    };

    struct AppInfo {
        std::string Id;
        std::string Version;

        RECORD(As("id", Id), As("version", Version))
    };

    struct Device {
        std::string MobileBrandName;
        std::string MobileModelName;
        std::string OperatingSystemVersion;
        std::string Platform;

        RECORD(As("brand_name", MobileBrandName), As("model_name", MobileModelName),
            As("os_version", OperatingSystemVersion), As("platform", Platform))
    };

    struct Event {
        /// "MM/dd/yyyy HH:mm:ss", in UTC.
        std::string EventDate;
        std::int64_t EventTimestamp = 0;
        std::string EventName;
        std::vector<EventParam> EventParams;
        /// Null while the player has none.
        std::optional<std::string> UserId;
        std::vector<UserProperty> UserProperties;
        /// Seconds, where the event's time is in milliseconds.
        std::int64_t UserFirstTouchTimestamp = 0;
        AppInfo App;
        Device DeviceData;
        std::string Language;
        /// Only the seconds of the zone's offset: 0 for every zone of whole minutes.
        std::int64_t TimeZoneOffsetSeconds = 0;

        std::string ToJsonText() const;
        std::string ToBase64Json() const;
        /// The text of the members from "user_properties" on, which the player's events share while their user
        /// properties stay the same.
        std::string TailText() const;
        /// The line of the record that holds these members and then those of `tail`, as `ToBase64Json` writes it.
        static std::string ToBase64Json(std::string_view date, std::int64_t timestamp, std::string_view name,
            const OrderedMap<std::string, std::string>& params, const std::optional<std::string>& userId,
            std::string_view tail);

        RECORD(As("event_date", EventDate), As("event_timestamp", EventTimestamp), As("event_name", EventName),
            As("event_params", EventParams), As("user_id", UserId), As("user_properties", UserProperties),
            As("user_first_touch_timestamp", UserFirstTouchTimestamp), As("app_info", App), As("device", DeviceData),
            As("language", Language), As("time_zone_offset_seconds", TimeZoneOffsetSeconds))
    };

    struct MessageData {
        std::string Data;
        std::map<std::string, std::string> Attributes;

        RECORD(As("data", Data), As("attributes", Attributes))
    };

    /// The body of a publish request.
    struct Message {
        std::vector<MessageData> Messages;

        /// One message a line, in their order; a restored one carries "restored": "True".
        static Message FromLines(const std::vector<std::string>& lines, bool restored);
        std::string ToJsonText() const;

        RECORD(As("messages", Messages))
    };

    /// The record of a line, or nothing when the line is not a whole one.
    static std::optional<Event> FromBase64Line(std::string_view line);
};

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
