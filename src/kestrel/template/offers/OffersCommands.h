/*
 * Declares the startup commands for the offers and for their analytics, with the two small objects
 * they bring to life: a condition variable for the weekday and a service that hooks analytics into
 * the offers system. Both commands bind in BindDependencies and resolve in their Init steps, so
 * binding has to run first. The provider and the analytics service hold plain references and own
 * nothing they are given.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/offers/IOffersSystem.h"

namespace Kestrel::Template::Features::Offers {

namespace OffersDefinedVariables {

/// "week_day": the day of the week of the application clock in UTC, Sunday 0 to Saturday 6.
class OffersByDayOfWeeksProvider final : public Conditions::IConditionVariableProvider {
public:
    OffersByDayOfWeeksProvider(
        Platform::AppTime::IAppTimeService& timeService, Conditions::IConditionsService& conditionsService);
    // Unregisters through the stored reference, so the conditions service has to outlive this
    // object.
    ~OffersByDayOfWeeksProvider() override;

    std::string Name() const override;
    Conditions::ConditionVariableTypes VariableType() const override
    {
        // Has to agree with Value, which returns a 64-bit integer.
        return Conditions::ConditionVariableTypes::Long;
    }
    Conditions::ConditionValue Value() const override;

private:
    Platform::AppTime::IAppTimeService& m_TimeService;
    Conditions::IConditionsService& m_ConditionsService;
};

} // namespace OffersDefinedVariables

class OffersInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

class IOffersAnalyticsService {
public:
    virtual ~IOffersAnalyticsService() = default;

    virtual void Init() = 0;
};

/// Reports the offers' popups and tags their purchases, through a component on every offer view.
class OffersAnalyticsService final : public IOffersAnalyticsService {
public:
    explicit OffersAnalyticsService(IOffersSystem& offersSystem) : m_OffersSystem(offersSystem) {}

    void Init() override;

private:
    IOffersSystem& m_OffersSystem;
};

class OffersAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Features::Offers
