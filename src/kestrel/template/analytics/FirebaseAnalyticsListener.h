#pragma once

#include "hosted/analytics/IHostedAnalytics.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Kestrel::Template::UserData {
class IUserModelData;
}

namespace Kestrel::Template::Analytics {

/// Hands events to the hosted analytics service, cut to its limits: a long value is split over keys of its own while
/// the event has room, and keys and values are cut. The event itself is left as it is for the listeners after this
/// one. A failure of the service is logged and costs only this listener's copy.
class FirebaseAnalyticsListener : public Platform::Analytics::IAnalyticsListener,
                                  public Platform::Reinitialization::IReinitializationParticipant {
public:
    static constexpr int MaxKeysCount = 25;
    static constexpr std::size_t MaxKeyLength = 40;
    static constexpr std::size_t MaxValueLength = 100;

    FirebaseAnalyticsListener(UserData::IUserModelData& userModel, Hosted::Analytics::IHostedAnalytics& hosted,
        Platform::Reinitialization::IReinitializationService& reinitialization);

    void Send(const std::string& name, const Platform::Analytics::AnalyticsParams& params) override;
    void AddUserProperty(const std::string& key, const std::string& value) override;
    Task<> Reinitialize(ReinitializationProgress progress) override;

    /// The parameters that the service receives for these.
    static std::vector<Hosted::Analytics::Parameter> Cut(const Platform::Analytics::AnalyticsParams& params);

private:
    void SetUserId();

    UserData::IUserModelData& m_UserModel;
    Hosted::Analytics::IHostedAnalytics& m_Hosted;
    Logger m_Logger = LoggerCreator::ForChannel("FirebaseAnalytics");
};

} // namespace Kestrel::Template::Analytics
