#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"

#include "engine/device/Digests.h"

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

std::string GooglePubSubAnalyticsModels::Event::ToJsonText() const
{
    return Serialize(*this);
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
