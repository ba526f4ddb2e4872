/*
 * Declares a saved permanent no-ads flag and the class that serves it to other code and takes part
 * in reinitialization. Reading the flag goes straight to the storage model, so there is no second
 * copy to keep in step with the saved one. The storage, the no-ads service, the analytics manager
 * and the reinitialization service are held by reference, so they must outlive the object.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/permanentnoads/IPermanentNoAdsService.h"
#include "kestrel/template/permanentnoads/IPermanentNoAdsUserAnalytics.h"

namespace Kestrel::Template::Features::PermanentNoAds {

class PermanentNoAdsUserAnalyticsStorage : public BaseSaveModel<PermanentNoAdsUserAnalyticsStorage> {
public:
    SAVED_PROPERTY(bool, IsPermanentNoAds)

    RECORD(m_IsPermanentNoAds)
};

// The participant base is private, so outside code can't treat this object as a participant; only
// the class itself can hand itself over as one. Reinitialize is private too and is reached through
// that interface.
class PermanentNoAdsUserAnalytics final : public IPermanentNoAdsUserAnalytics,
                                          public IPermanentNoAdsUserAnalyticsDebugger,
                                          public Owner,
                                          private Platform::Reinitialization::IReinitializationParticipant {
public:
    PermanentNoAdsUserAnalytics(PermanentNoAdsUserAnalyticsStorage& storage, IPermanentNoAdsService& service,
        Platform::Analytics::IAnalyticsManager& analyticsManager,
        Platform::Reinitialization::IReinitializationService& reinitializationService);

    void Init() override;
    bool IsPermanentNoAds() const override { return m_Storage.IsPermanentNoAds(); }
    void SetIsPermanentNoAds(bool value) override;

private:
    Task<> Reinitialize(ReinitializationProgress) override;
    void ApplyUserProperty();

    PermanentNoAdsUserAnalyticsStorage& m_Storage;
    IPermanentNoAdsService& m_Service;
    Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
    Platform::Reinitialization::IReinitializationService& m_ReinitializationService;
};

} // namespace Kestrel::Template::Features::PermanentNoAds
