/*
 * Holds the set of activated offers and answers questions about their end times, remaining
 * purchases and graphics. The services it works with come in by reference, while the offer list,
 * the config container and the config collector are its own. Config updates enter through the
 * listener interface and are passed on to the private Reinitialize(bool). OffersSystem reads the
 * activated list and the resource providers through IOffersServiceInternalRoutines, which this
 * class must therefore keep implementing alongside IOffersService.
 */
#pragma once

#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/offers/IOffersService.h"
#include "kestrel/template/offers/OffersConfigs.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"

namespace Kestrel::Template::Features::Offers {

/// Starts offers at live-ops activations, keeps their runs and ends them on time or at their purchase limit.
class OffersService final : public IOffersService,
                            public IOffersServiceInternalRoutines,
                            public IOffersServiceDebugger,
                            public LiveOps::ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateListener,
                            public LiveOps::Activation::ILiveOpsActivationServiceListener,
                            public Platform::Reinitialization::IReinitializationParticipant,
                            public Owner {
public:
    // Storage, conditions, time, guarantor, live-ops tools and reinitialization are kept as
    // reference members, so those objects must outlive the service. The config and payment
    // services have no reference member of their own here.
    OffersService(Logger logger, IOffersServiceStorage& storage, Conditions::IConditionsService& conditionsService,
        Platform::AppTime::IAppTimeService& timeService, Payments::Guarantor::IPaymentEventGuarantor& guarantor,
        LiveOps::Tools::ILiveOpsServiceTools& liveOpsServiceTools,
        Platform::Reinitialization::IReinitializationService& reinitializationService,
        Configs::IConfigService& configService, Platform::Payments::IPaymentService& paymentService);
    ~OffersService() override;

    void Init() override;
    // Callers must be ready for null: OffersSystem::DisplayOfferView tests the result before using
    // it.
    OfferDataPtr GetOffer(const std::string& offerId) const override;
    std::int64_t GetOfferEndTime(const std::string& offerId) const override;
    std::int64_t GetOfferTimeLeft(const std::string& offerId) const override;
    std::int64_t GetOfferPurchasesLeft(const std::string& offerId) const override;

    // Returns a copy of the list, so a caller can loop over it while the service changes its own.
    // The pointers still lead to the same offer objects.
    std::vector<OfferDataPtr> GetActivatedOffers() const override { return m_ActivatedOffers; }
    // Shares ownership of the providers, which lets OffersSystem::PreloadResources pass raw
    // pointers on while it holds this vector.
    std::vector<std::shared_ptr<LiveOps::Resources::ILiveOpsResourcesProvider>> GetOffersResources() const override;
    void PurchaseMadeInOffer(const IOfferData& offer) override;
    void OfferWasHidden(const IOfferData& offer) override;

    std::vector<std::string> GetAllActiveOffersIds() const override;
    std::optional<std::vector<std::string>> GetAllPlacesForOffer(const std::string& offerId) const override;
    std::optional<std::vector<std::string>> GetGraphicsForOffer(const std::string& offerId) const override;
    bool IsPopupGraphics(const std::string& offerId, const std::string& graphics) const override;
    void ForceFinishOffer(const std::string& offerId) override;

    int Priority() const override { return 0; }
    bool Activate() override;
    // The bool argument selects the private overload, with cleanupStorage off, and not the
    // overload that returns a Task.
    void ConfigsUpdated() override { Reinitialize(false); }
    Task<> Reinitialize(Platform::Reinitialization::ReinitializationProgress) override;

private:
    // Signed like the stored timestamps, so a difference keeps its sign: an end of 100 against a
    // now of 130 gives -30 and does not wrap.
    std::int64_t Now() const { return static_cast<std::int64_t>(m_TimeService.GetCurrentTime()); }
    bool IsInTime(const SingleOfferInternalConfigurationModel& model) const;
    bool IsUnderLimit(const SingleOfferInternalConfigurationModel& model) const;
    void LoadActivatedOffers(bool cleanupStorage);
    void Reinitialize(bool cleanupStorage);
    void CleanUp(std::vector<std::string> configuredIds, bool& changed);
    void EndOffer(const SingleOfferConfigurationModel& model);
    void EndRunningOffer(const std::string& offerId);
    void OnObservedEnded(LiveOps::Timer::ILiveOpsTimerServiceObserved& observed);
    void OnAnyPurchase(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase);
    void InternalPurchaseMadeInOffer(const std::string& offerId, bool calledAsAnyPurchase);
    void CheckOfferShouldBeEndedByInternalEvent(const std::string& offerId);
    void ObserveRunningOffers();
    void StopObservingRunningOffers();

    Logger m_Logger;
    // OffersSystem tells offers apart by pointer, so a new object for the same id gets a new views
    // participant there.
    std::vector<OfferDataPtr> m_ActivatedOffers;
    bool m_InitializedOnce = false;
    IOffersServiceStorage& m_Storage;
    Conditions::IConditionsService& m_ConditionsService;
    Platform::AppTime::IAppTimeService& m_TimeService;
    Payments::Guarantor::IPaymentEventGuarantor& m_PaymentEventGuarantor;
    LiveOps::Tools::ILiveOpsServiceTools& m_LiveOpsServiceTools;
    Platform::Reinitialization::IReinitializationService& m_ReinitializationService;
    // Declared before the collector, so it is constructed earlier and destroyed later.
    OffersConfigsContainer m_ConfigsContainer;
    OffersConcreteConfigCollector m_ConfigCollector;
};

} // namespace Kestrel::Template::Features::Offers
