#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/conditionalproducts/ILiveOpsConditionalProductsService.h"
#include "kestrel/template/offers/OfferData.h"
#include "kestrel/template/offers/OffersServiceStorage.h"

namespace Kestrel::Template::Features::Offers {

/// The five remote values, read together. Either all are there and valid, or offers are unavailable.
class OffersConfigsContainer {
public:
    explicit OffersConfigsContainer(const Configs::IConfigService& configService) : m_ConfigService(configService) {}

    std::optional<OffersViewsRemoteConfig> ViewsConfig;
    std::optional<OffersSettingsRemoteConfig> Settings;
    std::optional<OffersLaunchConditionsRemoteConfig> LaunchConditions;
    std::optional<OffersProductsWithConditionsRemoteConfig> Products;
    std::optional<OffersGeneralSettingsRemoteConfig> GeneralSettings;

    bool Available() const { return ViewsConfig && ViewsConfig->Views; }
    const OrderedMap<std::string, OfferViewModel>& Views() const { return *ViewsConfig->Views; }
    /// Reads every value anew. A value that is missing, damaged or switched off leaves offers unavailable.
    void Load();
    void ResetFields();

private:
    bool TryLoad();

    const Configs::IConfigService& m_ConfigService;
};

/// Resolves one offer id from the remote values. Each failure is logged once, and gives nothing.
class OffersConcreteConfigCollector {
public:
    OffersConcreteConfigCollector(Logger logger, const OffersConfigsContainer& configsContainer,
        const IOffersServiceStorage& storage,
        const LiveOps::ConditionalProducts::ILiveOpsConditionalProductsService& conditionalProductsService,
        const Platform::AppTime::IAppTimeService& timeService, Platform::Payments::IPaymentService& paymentService)
        : m_Logger(std::move(logger)),
          m_ConfigsContainer(configsContainer),
          m_Storage(storage),
          m_ConditionalProductsService(conditionalProductsService),
          m_TimeService(timeService),
          m_PaymentService(paymentService)
    {
    }

    /// With stored data, a run with a duration keeps its stored start.
    std::optional<SingleOfferInternalConfigurationModel> CollectConfigurationForOffer(
        const std::string& offerId, bool useStoredData) const;
    /// With stored data, the stored place; otherwise the first that applies. Every product must be in the catalogue.
    std::optional<SingleOfferConfigurationModel> FindProductsForConfiguration(
        const SingleOfferInternalConfigurationModel& model, bool useStoredData) const;
    std::optional<SingleOfferInternalResourcesModel> CollectResourcesForOffer(const std::string& offerId) const;
    /// The latest weekly start at or before the later of now and the model's "From", but never before "From".
    std::optional<std::int64_t> ParseDayTimeModel(
        const std::string& offerId, std::int64_t currentTime, const OfferDayTimeModel& dayTimeModel) const;

private:
    std::int64_t Now() const { return static_cast<std::int64_t>(m_TimeService.GetCurrentTime()); }
    std::optional<std::pair<const OfferViewModel*, const OfferSettingsModel*>> FindViewAndSettings(
        const std::string& offerId, std::string_view collecting, std::string_view prefix) const;

    Logger m_Logger;
    const OffersConfigsContainer& m_ConfigsContainer;
    const IOffersServiceStorage& m_Storage;
    const LiveOps::ConditionalProducts::ILiveOpsConditionalProductsService& m_ConditionalProductsService;
    const Platform::AppTime::IAppTimeService& m_TimeService;
    Platform::Payments::IPaymentService& m_PaymentService;
};

} // namespace Kestrel::Template::Features::Offers
