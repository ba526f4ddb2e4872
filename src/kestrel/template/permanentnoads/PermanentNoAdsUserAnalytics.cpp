/*
 * Keeps the remembered no-ads flag and its analytics user property in step. Changes from the
 * service's event go to storage and then to analytics.
 */
#include "kestrel/template/permanentnoads/PermanentNoAdsUserAnalytics.h"

namespace Kestrel::Template::Features::PermanentNoAds {

PermanentNoAdsUserAnalytics::PermanentNoAdsUserAnalytics(PermanentNoAdsUserAnalyticsStorage& storage,
    IPermanentNoAdsService& service, Platform::Analytics::IAnalyticsManager& analyticsManager,
    Platform::Reinitialization::IReinitializationService& reinitializationService)
    : m_Storage(storage),
      m_Service(service),
      m_AnalyticsManager(analyticsManager),
      m_ReinitializationService(reinitializationService)
{
}

void PermanentNoAdsUserAnalytics::Init()
{
    m_ReinitializationService.AddParticipant(*this);
    m_Service.PermanentNoAdsUpdated.Subscribe(this, &PermanentNoAdsUserAnalytics::SetIsPermanentNoAds);
    // Reported at once, so the property is also set for players whose reward never arrives in this
    // session.
    ApplyUserProperty();
}

void PermanentNoAdsUserAnalytics::SetIsPermanentNoAds(bool value)
{
    // Stored first, because ApplyUserProperty takes no value and asks IsPermanentNoAds for it.
    m_Storage.SetIsPermanentNoAds(value);
    ApplyUserProperty();
}

Task<> PermanentNoAdsUserAnalytics::Reinitialize(ReinitializationProgress)
{
    ApplyUserProperty();
    return {};
}

void PermanentNoAdsUserAnalytics::ApplyUserProperty()
{
    m_AnalyticsManager.SetUserProperty(PermanentNoAdsUserAnalyticsConstants::PropIsPermanentNoAds, IsPermanentNoAds());
}

} // namespace Kestrel::Template::Features::PermanentNoAds
