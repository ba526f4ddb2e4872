#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"

#include "engine/device/Digests.h"

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

std::string GooglePubSubAnalyticsModels::Event::ToJsonText() const
{
    // Written straight as Serialize writes the record: it went through the general values at 180,000 instructions an
    // event, some thirty of them at a start.
    std::string out;
    out.reserve(1024);
    const auto name = [&out](std::string_view key) {
        if (out.back() != '{')
            out += ',';
        Json::AppendString(out, key);
        out += ':';
    };
    const auto text = [&](std::string_view key, std::string_view value) {
        name(key);
        Json::AppendString(out, value);
    };
    const auto number = [&](std::string_view key, std::int64_t value) {
        name(key);
        out += std::to_string(value);
    };
    const auto pairs = [&](std::string_view key, const auto& list) {
        name(key);
        out += '[';
        for (const auto& [first, second] : list) {
            if (out.back() != '[')
                out += ',';
            out += '{';
            text("key", first);
            text("value", second);
            out += '}';
        }
        out += ']';
    };

    out += '{';
    text("event_date", EventDate);
    number("event_timestamp", EventTimestamp);
    text("event_name", EventName);
    pairs("event_params", EventParams);
    name("user_id");
    if (UserId)
        Json::AppendString(out, *UserId);
    else
        out += "null";
    pairs("user_properties", UserProperties);
    number("user_first_touch_timestamp", UserFirstTouchTimestamp);
    name("app_info");
    out += '{';
    text("id", App.Id);
    text("version", App.Version);
    out += '}';
    name("device");
    out += '{';
    text("brand_name", DeviceData.MobileBrandName);
    text("model_name", DeviceData.MobileModelName);
    text("os_version", DeviceData.OperatingSystemVersion);
    text("platform", DeviceData.Platform);
    out += '}';
    text("language", Language);
    number("time_zone_offset_seconds", TimeZoneOffsetSeconds);
    out += '}';
    return out;
}

std::string GooglePubSubAnalyticsModels::Event::ToBase64Json() const
{
    return ToBase64(ToJsonText());
}

GooglePubSubAnalyticsModels::Message GooglePubSubAnalyticsModels::Message::FromLines(
    const std::vector<std::string>& lines, bool restored)
{
    Message message;
    message.Messages.reserve(lines.size());
    for (const auto& line : lines) {
        MessageData data{.Data = line};
        if (restored)
            data.Attributes.emplace("restored", "True");
        message.Messages.push_back(std::move(data));
    }
    return message;
}

std::string GooglePubSubAnalyticsModels::Message::ToJsonText() const
{
    return Serialize(*this);
}

std::optional<GooglePubSubAnalyticsModels::Event> GooglePubSubAnalyticsModels::FromBase64Line(std::string_view line)
{
    const auto text = FromBase64(line);
    if (!text)
        return std::nullopt;
    const auto json = Json::TryParse(*text);
    if (!json || !json->IsObject() || !json->Contains("event_name"))
        return std::nullopt;
    try {
        return FromJson<Event>(*json);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
