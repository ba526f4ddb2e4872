/*
 * Wires the offers into the game's startup: bindings first, then the service, then the system,
 * each step resolving what was bound before. The weekday variable registers itself with the
 * conditions service for as long as its object lives, so that launch conditions can compare
 * against it. Analytics has a command of its own, whose service adds a required component to the
 * offers system and so needs that system to be bound beforehand.
 */
#include "kestrel/template/offers/OffersCommands.h"

#include "kestrel/template/offers/OffersConstants.h"
#include "kestrel/template/offers/OffersService.h"
#include "kestrel/template/offers/OffersSystem.h"
#include "kestrel/template/offers/views/OffersAnalyticsViews.h"

namespace Kestrel::Template::Features::Offers {

namespace OffersDefinedVariables {

OffersByDayOfWeeksProvider::OffersByDayOfWeeksProvider(
    Platform::AppTime::IAppTimeService& timeService, Conditions::IConditionsService& conditionsService)
    : m_TimeService(timeService), m_ConditionsService(conditionsService)
{
    m_ConditionsService.RegisterVariableProvider(*this);
}

OffersByDayOfWeeksProvider::~OffersByDayOfWeeksProvider()
{
    m_ConditionsService.UnregisterVariableProvider(*this);
}

std::string OffersByDayOfWeeksProvider::Name() const
{
    return OffersConstants::WeekDayConditionName;
}

Conditions::ConditionValue OffersByDayOfWeeksProvider::Value() const
{
    // The cast matches the Long that VariableType announces; a Wednesday gives 3.
    return static_cast<std::int64_t>(DateTime::FromUnixSeconds(m_TimeService.GetCurrentTime()).DayOfWeek());
}

} // namespace OffersDefinedVariables

void OffersInitCommand::BindDependencies()
{
    // The stored model is loaded here, while binding, and is injected into OffersService alone.
    Bind<IOffersServiceStorage>().FromInstance(OffersServiceStorage::LoadModel()).WhenInjectedInto<OffersService>();
    BindLogger<OffersService>(OffersConstants::ServiceLoggerChannel);
    Bind<IOffersService>().To<OffersService>();
    Bind<IOffersSystemSettings>()
        .FromInstance(std::make_shared<OffersSystemSettings>(OffersSystemSettings::Load()))
        .WhenInjectedInto<OffersSystem>();
    BindLogger<OffersSystem>(OffersConstants::SystemLoggerChannel);
    Bind<IOffersSystem>().To<OffersSystem>();
    Bind<OffersDefinedVariables::OffersByDayOfWeeksProvider>().ToSelf();
}

Task<> OffersInitCommand::InitServices()
{
    // The result is not used: resolving is what runs the constructor, which registers the variable
    // before Activate can check any launch condition.
    Resolve<OffersDefinedVariables::OffersByDayOfWeeksProvider>();
    Resolve<IOffersService>().Init();
    return {};
}

Task<> OffersInitCommand::InitSystems()
{
    Resolve<IOffersSystem>().Init();
    return {};
}

void OffersAnalyticsService::Init()
{
    m_OffersSystem.RegisterRequiredComponent<OffersAnalytics::OfferComponentsAnalyticsSetup>();
}

void OffersAnalyticsInitCommand::BindDependencies()
{
    Bind<IOffersAnalyticsService>().To<OffersAnalyticsService>();
}

Task<> OffersAnalyticsInitCommand::InitServices()
{
    Resolve<IOffersAnalyticsService>().Init();
    return {};
}

} // namespace Kestrel::Template::Features::Offers
