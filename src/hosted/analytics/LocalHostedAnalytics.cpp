#include "hosted/analytics/LocalHostedAnalytics.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Hosted::Analytics {
namespace {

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
    Record(Json::Object({{"userId", userId}}));
    m_UserId = userId;
}

void LocalHostedAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Record(Json::Object({{"userProperty", name}, {"value", value}}));
    m_UserProperties[name] = value;
}

void LocalHostedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    Json params = Json::Object();
    for (const auto& [key, value] : parameters)
        params[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Members of a list in braces would be copied.
    Json entry = Json::Object();
    entry.Members().push_back({"event", name});
    entry.Members().push_back({"params", std::move(params)});
    if (MayStoreAnalytics()) {
        if (!m_UserId.empty())
            entry["userId"] = m_UserId;
        // Their names differ already: looking each up among those before took a third of an event's record.
        Json properties = Json::Object();
        properties.Members().reserve(m_UserProperties.size());
        for (const auto& [key, value] : m_UserProperties)
            properties.Members().push_back({key, value});
        entry["userProperties"] = std::move(properties);
    }
    Record(std::move(entry));
}

bool LocalHostedAnalytics::MayStoreAnalytics()
{
    if (!std::exchange(m_IsConsentRead, true)) {
        if (const auto stored = Json::TryParse(Files::Read(ConsentFile()).value_or("")); stored && stored->IsObject()) {
            ConsentMap consent;
            for (const auto& [type, status] : stored->Members()) {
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
    try {
        Files::WriteWithoutWaiting(ConsentFile(), map.Dump());
    } catch (const IOException& error) {
        LoggerCreator::ForChannel("HostedAnalytics").Warning("The consent is not kept for the next start: {0}", error);
    }
    Record(Json::Object({{"consent", std::move(map)}}));
    m_Consent = consent;
    m_IsConsentRead = true;
}

void LocalHostedAnalytics::Record(Json entry) const
{
    if (Static<HostedAnalyticsFault>().Fault == Faults::Error)
        throw Exception("The analytics service is unavailable");
    m_Recorder.Record(std::move(entry));
}

} // namespace Hosted::Analytics
