/*
 * Writes each analytics call as a line of JSON through m_Recorder. The user's id and properties
 * are remembered as they are set and joined to later events, if the consent in force allows it.
 * Consent comes from the latest SetConsent or, before that, from the file an earlier run left. A
 * simulated fault makes the calls throw.
 */
#include "hosted/analytics/LocalHostedAnalytics.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Hosted::Analytics {
namespace {

// Held through Static and not in an instance, which is how one SetFault reaches them all.
struct HostedAnalyticsFault {
    LocalHostedAnalytics::Faults Fault = LocalHostedAnalytics::Faults::None;
};

/// The SDK's own file on the device.
std::filesystem::path ConsentFile()
{
    return DataFolder::Persistent() / "analytics-consent.json";
}

} // namespace

void LocalHostedAnalytics::SetFault(Faults fault)
{
    Static<HostedAnalyticsFault>().Fault = fault;
}

void LocalHostedAnalytics::SetUserId(const std::string& userId)
{
    // Recording comes first because it may throw; the remembered id then stays as it was.
    Record(Json::Object({{"userId", userId}}));
    m_UserId = userId;
    m_UserText.reset();
}

void LocalHostedAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Record(Json::Object({{"userProperty", name}, {"value", value}}));
    m_UserProperties[name] = value;
    m_UserText.reset();
}

// Builds the text on first use and keeps it until a setter resets it. It starts with a comma, as
// it follows other members: id "u1" and property level "3" give
// ,"userId":"u1","userProperties":{"level":"3"}. An empty id is left out, while empty properties
// still give {}.
const std::string& LocalHostedAnalytics::UserText()
{
    if (m_UserText)
        return *m_UserText;
    std::string text;
    if (!m_UserId.empty()) {
        text += R"(,"userId":)";
        Json::AppendString(text, m_UserId);
    }
    text += R"(,"userProperties":{)";
    for (const auto& [key, value] : m_UserProperties) {
        if (text.back() != '{')
            text += ',';
        Json::AppendString(text, key);
        text += ':';
        Json::AppendString(text, value);
    }
    text += '}';
    return m_UserText.emplace(std::move(text));
}

void LocalHostedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    // Checked here as well, since events go to the recorder without passing through Record.
    if (Static<HostedAnalyticsFault>().Fault == Faults::Error)
        throw Exception("The analytics service is unavailable");
    // Written straight, as the general values write it: an object of members held one by one took half of an event's
    // record. A name given twice keeps its first place and its last value, as in an object.
    std::string entry = R"({"event":)";
    Json::AppendString(entry, name);
    entry += R"(,"params":{)";
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
        const auto sameName = [&](const Parameter& other) { return other.Name == parameter->Name; };
        // Skips a name already written. With a=1, b=2, a=3 the first a is written with the value
        // 3, then b, and the last a is skipped here.
        if (std::any_of(parameters.begin(), parameter, sameName))
            continue;
        const Parameter& last = *std::find_if(parameters.rbegin(), parameters.rend(), sameName);
        // The text ends in a brace only before the first parameter, since a written value ends in
        // a quote or a number.
        if (entry.back() != '{')
            entry += ',';
        Json::AppendString(entry, parameter->Name);
        entry += ':';
        if (const auto* text = std::get_if<std::string>(&last.Value))
            Json::AppendString(entry, *text);
        else
            entry += Json(std::get<double>(last.Value)).Dump();
    }
    entry += '}';
    if (MayStoreAnalytics())
        entry += UserText();
    entry += '}';
    m_Recorder.RecordWritten(entry);
}

// Reads the stored consent once, at the first event, unless SetConsent came first. A missing or
// unreadable file, or a consent that does not name analytics storage, allows storing.
bool LocalHostedAnalytics::MayStoreAnalytics()
{
    if (!std::exchange(m_IsConsentRead, true)) {
        if (const auto stored = Json::TryParse(Files::Read(ConsentFile()).value_or("")); stored && stored->IsObject()) {
            ConsentMap consent;
            for (const auto& [type, status] : stored->Members()) {
                // Unknown types and values that are not text are skipped; any text other than
                // "Granted" counts as denied.
                if (const auto known = TryParseEnum<ConsentType>(type); known && status.IsString())
                    consent.emplace_back(
                        *known, status.AsString() == "Granted" ? ConsentStatus::Granted : ConsentStatus::Denied);
            }
            m_Consent = std::move(consent);
        }
    }
    if (!m_Consent)
        return true;
    const auto storage = std::ranges::find(*m_Consent, ConsentType::AnalyticsStorage, &ConsentMap::value_type::first);
    return storage == m_Consent->end() || storage->second == ConsentStatus::Granted;
}

void LocalHostedAnalytics::SetConsent(const ConsentMap& consent)
{
    Json map = Json::Object();
    for (const auto& [type, status] : consent)
        map[EnumName(type)] = EnumName(status);
    // A failed write only costs the next start its consent, so it is logged and the call goes on.
    try {
        Files::WriteWithoutWaiting(ConsentFile(), map.Dump());
    } catch (const IOException& error) {
        LoggerCreator::ForChannel("HostedAnalytics").Warning("The consent is not kept for the next start: {0}", error);
    }
    Record(Json::Object({{"consent", std::move(map)}}));
    m_Consent = consent;
    // Stops MayStoreAnalytics from replacing this consent with the stored one.
    m_IsConsentRead = true;
}

void LocalHostedAnalytics::Record(Json entry) const
{
    if (Static<HostedAnalyticsFault>().Fault == Faults::Error)
        throw Exception("The analytics service is unavailable");
    m_Recorder.Record(std::move(entry));
}

} // namespace Hosted::Analytics
