/*
 * Starts the offers whose time, purchase limit and launch conditions allow it, keeps the running
 * ones in m_ActivatedOffers, and ends them by timer, by limit or on demand. The storage remembers
 * which offers were started or have passed, and LoadActivatedOffers rebuilds the list from it.
 * Activate adds to the list and EndRunningOffer takes from it, and both save the storage after a
 * change. Running offers are also observed by the timer service, so they have to be removed there
 * before the list lets go of them.
 */
#include "kestrel/template/offers/OffersService.h"

#include "kestrel/template/offers/OffersConstants.h"

namespace Kestrel::Template::Features::Offers {

using LiveOps::Resources::ILiveOpsResourcesProvider;
using LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider;

// The collector keeps a reference to m_ConfigsContainer, so it sees the values of each new Load
// without being rebuilt.
OffersService::OffersService(Logger logger, IOffersServiceStorage& storage,
    Conditions::IConditionsService& conditionsService, Platform::AppTime::IAppTimeService& timeService,
    Payments::Guarantor::IPaymentEventGuarantor& guarantor, LiveOps::Tools::ILiveOpsServiceTools& liveOpsServiceTools,
    Platform::Reinitialization::IReinitializationService& reinitializationService,
    Configs::IConfigService& configService, Platform::Payments::IPaymentService& paymentService)
    : m_Logger(logger),
      m_Storage(storage),
      m_ConditionsService(conditionsService),
      m_TimeService(timeService),
      m_PaymentEventGuarantor(guarantor),
      m_LiveOpsServiceTools(liveOpsServiceTools),
      m_ReinitializationService(reinitializationService),
      m_ConfigsContainer(configService),
      m_ConfigCollector(std::move(logger), m_ConfigsContainer, storage,
          liveOpsServiceTools.ConditionalProductsService(), timeService, paymentService)
{
}

OffersService::~OffersService()
{
    StopObservingRunningOffers();
    // The purchase callback captures this object and has to be withdrawn with it. It exists only
    // if Init once got past the check for available values.
    if (m_InitializedOnce)
        m_PaymentEventGuarantor.UnregisterProductPurchasedListener(OffersConstants::PaymentListenerId);
}

void OffersService::Init()
{
    m_ConfigsContainer.Load();
    if (!m_ConfigsContainer.Available())
        return;
    // Keeps a repeated Init from registering the listeners twice, while the offers below are
    // loaded each time.
    if (!m_InitializedOnce) {
        m_LiveOpsServiceTools.ActivationService().AddListener(*this);
        m_LiveOpsServiceTools.AutoUpdateService().AddListener(*this);
        m_LiveOpsServiceTools.TimerService().ObservedEnded.Subscribe(this, &OffersService::OnObservedEnded);
        m_PaymentEventGuarantor.RegisterProductPurchasedListener(
            OffersConstants::PaymentListenerId, [this](const auto& purchase) { OnAnyPurchase(purchase); }, false);
        m_ReinitializationService.AddParticipant(*this);
        m_InitializedOnce = true;
    }
    LoadActivatedOffers(true);
}

// Finds running offers only: one that has not started, or has ended, gives null. The shared
// pointer keeps the offer alive for its holder even after the list drops it.
OfferDataPtr OffersService::GetOffer(const std::string& offerId) const
{
    const auto found =
        std::ranges::find(m_ActivatedOffers, offerId, [](const auto& offer) { return offer->LiveOpsId(); });
    return found == m_ActivatedOffers.end() ? nullptr : *found;
}

std::int64_t OffersService::GetOfferEndTime(const std::string& offerId) const
{
    const OfferDataPtr offer = GetOffer(offerId);
    return offer ? offer->EndTime() : 0;
}

std::int64_t OffersService::GetOfferTimeLeft(const std::string& offerId) const
{
    const OfferDataPtr offer = GetOffer(offerId);
    // Clamped, because an offer can stay in the list past its end until the timer or a check
    // removes it.
    return offer ? std::max<std::int64_t>(0, offer->EndTime() - Now()) : 0;
}

std::int64_t OffersService::GetOfferPurchasesLeft(const std::string& offerId) const
{
    const OfferDataPtr offer = GetOffer(offerId);
    if (!offer)
        return 0;
    // A limit of 0 means unlimited and is reported as the largest 64-bit value. With a limit of 3
    // and 1 purchase stored, the result below is 2.
    if (offer->ConfigModel().PurchaseLimit == 0)
        return std::numeric_limits<std::int64_t>::max();
    return offer->ConfigModel().PurchaseLimit - m_Storage.GetOfferPurchasesCount(offerId);
}

bool OffersService::IsInTime(const SingleOfferInternalConfigurationModel& model) const
{
    const std::int64_t now = Now();
    // The end is exclusive: a window from 100 to 200 holds at 100 and at 199, but not at 200.
    return model.StartTime <= now && now < model.EndTime;
}

bool OffersService::IsUnderLimit(const SingleOfferInternalConfigurationModel& model) const
{
    return model.PurchaseLimit == 0 || m_Storage.GetOfferPurchasesCount(model.OfferId) < model.PurchaseLimit;
}

// Takes each configured offer through the gates in turn: neither active nor passed in the storage,
// in time, under its limit, launch conditions met, and products found. Only then is it stored and
// listed. Returns whether at least one offer started.
bool OffersService::Activate()
{
    if (!m_ConfigsContainer.Available())
        return false;
    bool started = false;
    for (const auto& [offerId, view] : m_ConfigsContainer.Views()) {
        if (m_Storage.IsOfferActive(offerId) || m_Storage.IsOfferPassed(offerId))
            continue;
        const auto model = m_ConfigCollector.CollectConfigurationForOffer(offerId, false);
        if (!model || !IsInTime(*model) || !IsUnderLimit(*model)
            || !m_ConditionsService.IsAnyConditionMet(model->LaunchConditions.Conditions))
            continue;
        auto full = m_ConfigCollector.FindProductsForConfiguration(*model, false);
        if (!full)
            continue;
        // Reads the start and the place before the next line moves the model away. Storing both
        // lets LoadActivatedOffers restore the same run later.
        m_Storage.ActivateOffer(offerId, full->StartTime, full->ProductsPlace);
        m_ActivatedOffers.push_back(std::make_shared<OfferData>(*std::move(full)));
        started = true;
    }
    if (started) {
        m_Storage.SaveStorage();
        NewOffersActivated.SafeInvoke();
    }
    ObserveRunningOffers();
    return started;
}

void OffersService::LoadActivatedOffers(bool cleanupStorage)
{
    if (!m_ConfigsContainer.Available())
        return;
    // Has to precede the clear, since it walks the list to know what to remove from the timer.
    StopObservingRunningOffers();
    m_ActivatedOffers.clear();
    std::vector<std::string> configuredIds;
    bool changed = false;
    for (const auto& [offerId, view] : m_ConfigsContainer.Views()) {
        configuredIds.push_back(offerId);
        if (!m_Storage.IsOfferActive(offerId))
            continue;
        const auto model = m_ConfigCollector.CollectConfigurationForOffer(offerId, true);
        auto full = model ? m_ConfigCollector.FindProductsForConfiguration(*model, true) : std::nullopt;
        // An active offer whose configuration or products can't be resolved now is left out of the
        // list but not ended, so a later load can bring it back.
        if (!full)
            continue;
        if (IsInTime(*full) && IsUnderLimit(*full)) {
            m_ActivatedOffers.push_back(std::make_shared<OfferData>(*std::move(full)));
        } else {
            EndOffer(*full);
            changed = true;
        }
    }
    if (cleanupStorage)
        CleanUp(std::move(configuredIds), changed);
    if (changed)
        m_Storage.SaveStorage();
    ObserveRunningOffers();
}

// Makes two sweeps. A configured offer loses its record once its recorded end has come, which lets
// Activate consider it again: with an end of 500 the record stays at 499 and goes at 500. A stored
// offer that is no longer configured loses its record whatever its end.
void OffersService::CleanUp(std::vector<std::string> configuredIds, bool& changed)
{
    const std::int64_t now = Now();
    for (const std::string& offerId : configuredIds) {
        const std::int64_t end = m_Storage.GetPassedOfferEndTime(offerId);
        if (end != 0 && end <= now)
            changed |= m_Storage.RemoveOffer(offerId);
    }
    for (const std::string& offerId : m_Storage.GetAllStoredOffers()) {
        if (std::ranges::find(configuredIds, offerId) == configuredIds.end())
            changed |= m_Storage.RemoveOffer(offerId);
    }
}

void OffersService::Reinitialize(bool cleanupStorage)
{
    m_ConfigsContainer.Load();
    // Needed here because LoadActivatedOffers is not called when the new values are unavailable,
    // and the old offers would then stay in the list.
    StopObservingRunningOffers();
    m_ActivatedOffers.clear();
    if (m_ConfigsContainer.Available())
        LoadActivatedOffers(cleanupStorage);
}

Task<> OffersService::Reinitialize(Platform::Reinitialization::ReinitializationProgress)
{
    Reinitialize(true);
    return {};
}

// A run with a duration that is not repeatable is barred for good. Any other offer is marked as
// passed with its end time, so that one that sold out early does not start again in the same
// window. The storage is not saved here; that is left to the callers.
void OffersService::EndOffer(const SingleOfferConfigurationModel& model)
{
    if (!model.DynamicDuration || model.DynamicAndRepeatable)
        m_Storage.SetOfferPassed(model.OfferId, model.EndTime);
    else
        m_Storage.SetOfferEternallyPassed(model.OfferId);
    OfferFinished.SafeInvoke(model.OfferId);
}

// The offer leaves the timer and the list before OfferFinished is raised, so a subscriber that
// asks GetOffer for it gets null. An id that is not running changes nothing.
void OffersService::EndRunningOffer(const std::string& offerId)
{
    const OfferDataPtr offer = GetOffer(offerId);
    if (!offer)
        return;
    m_LiveOpsServiceTools.TimerService().RemoveObserved(*offer);
    std::erase(m_ActivatedOffers, offer);
    // The model outlives the list entry, since subscribers of the end may look at it.
    EndOffer(offer->ConfigModel());
    m_Storage.SaveStorage();
}

void OffersService::OnObservedEnded(LiveOps::Timer::ILiveOpsTimerServiceObserved& observed)
{
    // Compares addresses, so an observed object that is not one of the running offers is ignored.
    const auto running =
        std::ranges::find_if(m_ActivatedOffers, [&observed](const auto& offer) { return offer.get() == &observed; });
    if (running != m_ActivatedOffers.end())
        EndRunningOffer((*running)->LiveOpsId());
}

void OffersService::OnAnyPurchase(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase)
{
    if (!m_ConfigsContainer.Available())
        return;
    for (const OfferDataPtr& offer : GetActivatedOffers()) {
        if (offer->ConfigModel().CountAnyPurchase) {
            InternalPurchaseMadeInOffer(offer->LiveOpsId(), true);
        } else if (!purchase.IsInitiatedByUser && purchase.Product
            && purchase.Product->Place == offer->ConfigModel().ProductsPlace) {
            // A purchase of the deal's own place that nobody waited for finished after the game had ended, so its view
            // never saw it; it counts all the same.
            InternalPurchaseMadeInOffer(offer->LiveOpsId(), false);
        }
    }
}

void OffersService::PurchaseMadeInOffer(const IOfferData& offer)
{
    InternalPurchaseMadeInOffer(offer.LiveOpsId(), false);
}

// The flag has to match the offer's CountAnyPurchase, which keeps one purchase from counting
// twice. An offer that counts any purchase takes it from OnAnyPurchase and ignores the same
// purchase when its view reports it through PurchaseMadeInOffer.
void OffersService::InternalPurchaseMadeInOffer(const std::string& offerId, bool calledAsAnyPurchase)
{
    // The running offer of that id, whatever object the view was given.
    const OfferDataPtr offer = GetOffer(offerId);
    if (!offer || calledAsAnyPurchase != offer->ConfigModel().CountAnyPurchase)
        return;
    if (!m_Storage.IsOfferActive(offerId) || m_Storage.IsOfferPassed(offerId))
        return;
    const SingleOfferConfigurationModel& model = offer->ConfigModel();
    m_LiveOpsServiceTools.VariablesService().UpdateVariables(offerId, model.Settings.VariablesUpdateOnPurchase);
    // The variables above are updated even without a limit, but the count is kept only for offers
    // that have one. With a limit of 2, the second purchase stores 2, IsUnderLimit fails and the
    // offer ends at once.
    if (model.PurchaseLimit == 0)
        return;
    m_Storage.SetOfferPurchasesCount(offerId, m_Storage.GetOfferPurchasesCount(offerId) + 1);
    m_Storage.SaveStorage();
    CheckOfferShouldBeEndedByInternalEvent(offerId);
}

void OffersService::OfferWasHidden(const IOfferData& offer)
{
    const std::string offerId = offer.LiveOpsId();
    if (m_Storage.IsOfferActive(offerId) && !m_Storage.IsOfferPassed(offerId))
        CheckOfferShouldBeEndedByInternalEvent(offerId);
}

void OffersService::CheckOfferShouldBeEndedByInternalEvent(const std::string& offerId)
{
    const OfferDataPtr offer = GetOffer(offerId);
    if (offer && (!IsInTime(offer->ConfigModel()) || !IsUnderLimit(offer->ConfigModel())))
        EndRunningOffer(offerId);
}

void OffersService::ObserveRunningOffers()
{
    for (const OfferDataPtr& offer : m_ActivatedOffers)
        m_LiveOpsServiceTools.TimerService().AddObserved(*offer);
}

void OffersService::StopObservingRunningOffers()
{
    for (const OfferDataPtr& offer : m_ActivatedOffers)
        m_LiveOpsServiceTools.TimerService().RemoveObserved(*offer);
}

std::vector<std::shared_ptr<ILiveOpsResourcesProvider>> OffersService::GetOffersResources() const
{
    std::vector<std::shared_ptr<ILiveOpsResourcesProvider>> providers;
    if (!m_ConfigsContainer.Available())
        return providers;
    // Available checks only the views, but Load keeps either the whole set of values or none, so
    // GeneralSettings is present here too.
    const OfferGeneralSettingsModel general =
        m_ConfigsContainer.GeneralSettings->GeneralSettings.value_or(OfferGeneralSettingsModel{});
    const std::int64_t now = Now();
    for (const auto& [offerId, view] : m_ConfigsContainer.Views()) {
        if (m_Storage.IsOfferPassed(offerId))
            continue;
        const auto resources = m_ConfigCollector.CollectResourcesForOffer(offerId);
        if (!resources)
            continue;
        // An offer with a duration has no fixed window to go by and passes at any time. With a
        // fixed start of 10000 and a preload time of 600, content is provided from 9401 until just
        // before the end.
        if (!resources->DynamicDuration
            && !(now > resources->StartTime - general.ResourcesPreloadTime && now < resources->EndTime))
            continue;
        providers.push_back(std::make_shared<LiveOpsSimpleResourcesProvider>(offerId, resources->DynamicDuration,
            general.ResourcesDeletionTime, resources->Resources, resources->SharedResources));
    }
    return providers;
}

std::vector<std::string> OffersService::GetAllActiveOffersIds() const
{
    std::vector<std::string> ids;
    for (const OfferDataPtr& offer : m_ActivatedOffers)
        ids.push_back(offer->LiveOpsId());
    return ids;
}

std::optional<std::vector<std::string>> OffersService::GetAllPlacesForOffer(const std::string& offerId) const
{
    const OfferDataPtr offer = GetOffer(offerId);
    return offer ? std::optional(offer->ConfigModel().Settings.DisplayPlaces) : std::nullopt;
}

std::optional<std::vector<std::string>> OffersService::GetGraphicsForOffer(const std::string& offerId) const
{
    const OfferDataPtr offer = GetOffer(offerId);
    if (!offer)
        return std::nullopt;
    std::vector<std::string> graphics;
    for (const auto& [name, path] : offer->ConfigModel().View.Graphics)
        graphics.push_back(name);
    return graphics;
}

// Main counts as a popup even for an offer that is not running. Other graphics count when the
// settings have an entry for them, even one with an empty list of places.
bool OffersService::IsPopupGraphics(const std::string& offerId, const std::string& graphics) const
{
    if (graphics == OffersConstants::OfferMainScreen)
        return true;
    const OfferDataPtr offer = GetOffer(offerId);
    return offer && offer->ConfigModel().Settings.AdditionalDisplayPlacesPerGraphics.contains(graphics);
}

// Ends the offer whatever its time and purchase count, along the same path as a regular end, with
// the event and the save.
void OffersService::ForceFinishOffer(const std::string& offerId)
{
    EndRunningOffer(offerId);
}

} // namespace Kestrel::Template::Features::Offers
