#include "hosted/analytics/LocalHostedAnalytics.h"

namespace Hosted::Analytics {
namespace {

struct HostedAnalyticsFault {
    LocalHostedAnalytics::Faults Fault = LocalHostedAnalytics::Faults::None;
};

} // namespace

void LocalHostedAnalytics::SetFault(Faults fault)
{
    Static<HostedAnalyticsFault>().Fault = fault;
}

void LocalHostedAnalytics::SetUserId(const std::string& userId)
{
    Record(Json::Object({{"userId", userId}}));
}

void LocalHostedAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Record(Json::Object({{"userProperty", name}, {"value", value}}));
}

void LocalHostedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    Json params = Json::Object();
    for (const auto& [key, value] : parameters)
        params[key] = std::visit([](const auto& held) { return Json(held); }, value);
    Record(Json::Object({{"event", name}, {"params", std::move(params)}}));
}

void LocalHostedAnalytics::SetConsent(const ConsentMap& consent)
{
    Json map = Json::Object();
    for (const auto& [type, status] : consent)
        map[EnumName(type)] = EnumName(status);
    Record(Json::Object({{"consent", std::move(map)}}));
}

void LocalHostedAnalytics::Record(Json entry) const
{
    if (Static<HostedAnalyticsFault>().Fault == Faults::Error)
        throw Exception("The analytics service is unavailable");
    m_Recorder.Record(std::move(entry));
}

} // namespace Hosted::Analytics
