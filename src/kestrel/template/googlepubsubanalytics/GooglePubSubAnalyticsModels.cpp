/*
 * Writes event records and publish requests as JSON, and reads a stored record back from its line.
 * A private writer appends members straight to a string, in two parts: a head up to "user_id" and
 * a tail from "user_properties" on. A caller can therefore keep the tail's text and join it to a
 * new head for each event. The result is encoded as Base64 to make a line, and a request wraps
 * such lines as its messages. Keys and their order are spelled out here, so a change to a RECORD
 * list in the header has to be made here too.
 */
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"

#include "engine/device/Digests.h"

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

namespace {

/// Writes a record's members as Serialize writes them: through the general values an event took 180,000
/// instructions, some thirty of them at a start.
class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : m_Out(out) {}

    void Name(std::string_view key)
    {
        // The last character alone decides on the comma, so the string must not be empty here.
        // After "{" the member is the first; a finished value ends in a quote, a digit, a letter,
        // "]" or "}" and gets a comma.
        if (m_Out.back() != '{')
            m_Out += ',';
        Json::AppendString(m_Out, key);
        m_Out += ':';
    }
    void Text(std::string_view key, std::string_view value)
    {
        Name(key);
        Json::AppendString(m_Out, value);
    }
    void Number(std::string_view key, std::int64_t value)
    {
        Name(key);
        m_Out += std::to_string(value);
    }
    // Takes any range whose elements unpack into two strings, so a vector of records and an
    // ordered map give the same text: a=1 becomes [{"key":"a","value":"1"}], and an empty list [].
    template <class Pairs>
    void List(std::string_view key, const Pairs& list)
    {
        Name(key);
        m_Out += '[';
        for (const auto& [first, second] : list) {
            if (m_Out.back() != '[')
                m_Out += ',';
            m_Out += '{';
            Text("key", first);
            Text("value", second);
            m_Out += '}';
        }
        m_Out += ']';
    }

    /// The members up to "user_id", whose value ends them.
    template <class Pairs>
    void Head(std::string_view date, std::int64_t timestamp, std::string_view name, const Pairs& params,
        const std::optional<std::string>& userId)
    {
        m_Out += '{';
        Text("event_date", date);
        Number("event_timestamp", timestamp);
        Text("event_name", name);
        List("event_params", params);
        Name("user_id");
        // An absent id is written as null, an empty one as "".
        if (userId)
            Json::AppendString(m_Out, *userId);
        else
            m_Out += "null";
    }

    /// The members from "user_properties" on, and the record's end.
    void Tail(const GooglePubSubAnalyticsModels::Event& event)
    {
        List("user_properties", event.UserProperties);
        Number("user_first_touch_timestamp", event.UserFirstTouchTimestamp);
        Name("app_info");
        m_Out += '{';
        Text("id", event.App.Id);
        Text("version", event.App.Version);
        m_Out += '}';
        Name("device");
        m_Out += '{';
        Text("brand_name", event.DeviceData.MobileBrandName);
        Text("model_name", event.DeviceData.MobileModelName);
        Text("os_version", event.DeviceData.OperatingSystemVersion);
        Text("platform", event.DeviceData.Platform);
        m_Out += '}';
        Text("language", event.Language);
        Number("time_zone_offset_seconds", event.TimeZoneOffsetSeconds);
        // Closes the brace that Head, or the caller, opened.
        m_Out += '}';
    }

private:
    std::string& m_Out;
};

} // namespace

std::string GooglePubSubAnalyticsModels::Event::ToJsonText() const
{
    std::string out;
    out.reserve(1024);
    RecordWriter writer(out);
    writer.Head(EventDate, EventTimestamp, EventName, EventParams, UserId);
    writer.Tail(*this);
    return out;
}

std::string GooglePubSubAnalyticsModels::Event::TailText() const
{
    // The writer looks back at the last character written.
    std::string out = "{";
    // The brace given beforehand keeps a comma from the first member and is cut off again, so the
    // text begins with "user_properties" and ends with the record's closing brace.
    RecordWriter(out).Tail(*this);
    return out.substr(1);
}

std::string GooglePubSubAnalyticsModels::Event::ToBase64Json(std::string_view date, std::int64_t timestamp,
    std::string_view name, const OrderedMap<std::string, std::string>& params, const std::optional<std::string>& userId,
    std::string_view tail)
{
    std::string out;
    out.reserve(256 + tail.size());
    RecordWriter(out).Head(date, timestamp, name, params, userId);
    // The tail's text brings no comma of its own, and it also closes the record, so an empty tail
    // would leave the JSON unfinished.
    out += ',';
    out += tail;
    // Encoded only once joined, since Base64 works on groups of three bytes that may span the
    // seam.
    return ToBase64(out);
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
    // Written straight, as Serialize writes it: each message's line is a few kilobytes, which the general values
    // copied twice.
    std::size_t size = 32;
    // The 64 covers the wrapping of one message: 28 characters with its comma, 45 with the
    // restored attribute.
    for (const auto& message : Messages)
        size += message.Data.size() + 64;
    std::string out;
    out.reserve(size);
    out += R"({"messages":[)";
    for (const auto& message : Messages) {
        if (out.back() != '[')
            out += ',';
        out += R"({"data":)";
        Json::AppendString(out, message.Data);
        out += R"(,"attributes":{)";
        for (const auto& [key, value] : message.Attributes) {
            if (out.back() != '{')
                out += ',';
            Json::AppendString(out, key);
            out += ':';
            Json::AppendString(out, value);
        }
        out += "}}";
    }
    out += "]}";
    return out;
}

std::optional<GooglePubSubAnalyticsModels::Event> GooglePubSubAnalyticsModels::FromBase64Line(std::string_view line)
{
    const auto text = FromBase64(line);
    if (!text)
        return std::nullopt;
    const auto json = Json::TryParse(*text);
    // The name is demanded here, so an object such as {} is turned down before any conversion.
    if (!json || !json->IsObject() || !json->Contains("event_name"))
        return std::nullopt;
    try {
        return FromJson<Event>(*json);
    } catch (const JsonException&) {
        // A member of the wrong kind makes the whole line count as unreadable; exceptions of other
        // types pass on to the caller.
        return std::nullopt;
    }
}

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
