/*
 * Shows offers as popups and as views inside a scene, and connects them to the live-ops automatic
 * display and views systems. Both systems ask for participants, small adapters built around one
 * offer each, which call back into DisplayOfferPopup or DisplayOfferView. Each display first
 * checks that the offer's resources are downloaded and that the graphics has a template path, then
 * hands the shown object an events object through which it reports back. Init must run before the
 * other systems can ask for participants, and it also starts the preloading that later displays
 * depend on.
 */
#include "kestrel/template/offers/OffersSystem.h"

#include "engine/core/Resources.h"
#include "kestrel/template/offers/OffersConstants.h"

namespace Kestrel::Template::Features::Offers {

using namespace LiveOps;
using Platform::PopupManager::PopupPtr;
using Platform::PopupManager::PopupState;
using Platform::PopupManager::ShowParams;

namespace {

// Has no extension, as the engine's resource loader expects; the error text in Load adds it for
// the reader.
constexpr auto SettingsAssetPath = "Configs/Offers/OffersSystemSettingsAsset";

// Fits a popup display to the plain Task that the views system expects. The task is taken by
// value, so the coroutine owns it while waiting.
Task<> WithoutOutcome(Task<std::optional<OfferDisplayResult>> display)
{
    co_await display;
}

// A Task of one Ref type is not a Task of another, so the result is awaited and converted to the
// interface type on return.
Task<Ref<Views::ILiveOpsView>> AsLiveOpsView(Task<Ref<OfferView>> display)
{
    co_return co_await display;
}

// Made anew for each request by GetParticipants(const std::string&). It shares the offer but only
// refers to the system, which must outlive it.
class OfferLiveOpsAutomaticDisplayParticipant final : public AutomaticDisplay::ILiveOpsAutomaticDisplayParticipant {
public:
    /// A run of the automatic display belongs to the screen on which it began.
    OfferLiveOpsAutomaticDisplayParticipant(
        OfferDataPtr data, OffersSystem& system, Platform::Navigator::NavigateStatePtr screen)
        : m_Data(std::move(data)), m_System(system), m_Screen(std::move(screen))
    {
    }

    std::string LiveOpsId() const override { return m_Data->LiveOpsId(); }
    int GetDisplayPriority(const std::string& graphics) const override { return m_Data->GetDisplayPriority(graphics); }
    std::int64_t GetDisplayCooldown(const std::string& graphics) const override
    {
        return m_Data->GetDisplayCooldown(graphics);
    }
    bool HasResourcesDownloaded() const override { return m_System.HasResourcesDownloaded(*m_Data); }
    std::vector<std::string> GetGraphicsThatCanBeDisplayed(const std::string& displayPlace) const override
    {
        return m_Data->GetPopupsGraphicsToDisplayAtPlace(displayPlace);
    }
    Task<std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayResult>> Display(
        std::string graphics, std::string displayPlace) override
    {
        // Passing the remembered screen makes the display give up if the player has navigated
        // elsewhere since this participant was made.
        return Outcome(m_System.DisplayOfferPopup(std::move(graphics), std::move(displayPlace), m_Data, m_Screen));
    }

private:
    // Static, and given the task by value, so the coroutine never touches the participant, which
    // may be gone while the popup is still open.
    static Task<std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayResult>> Outcome(
        Task<std::optional<OfferDisplayResult>> display)
    {
        const auto outcome = co_await display;
        if (!outcome)
            co_return std::nullopt;
        // An outcome exists only for a popup that was shown and then hidden, hence Displayed is
        // true. A purchase ends the queue; hiding the popup without one leaves TerminateQueue
        // false.
        co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{
            .LiveOpsId = outcome->OfferId, .Displayed = true, .TerminateQueue = outcome->PurchaseMade};
    }

    OfferDataPtr m_Data;
    OffersSystem& m_System;
    Platform::Navigator::NavigateStatePtr m_Screen;
};

// Lives in m_ViewsParticipants, because the views system receives plain pointers to it.
class OfferLiveOpsViewsSystemParticipant final : public Views::ILiveOpsViewsSystemParticipant {
public:
    OfferLiveOpsViewsSystemParticipant(OfferDataPtr data, OffersSystem& system)
        : m_Data(std::move(data)), m_System(system)
    {
    }

    std::string LiveOpsId() const override { return m_Data->LiveOpsId(); }
    bool CanDisplayMainPopup() const override { return CanDisplayPopup(OffersConstants::OfferMainScreen); }
    Task<> DisplayMainPopup(std::string place) override
    {
        // No screen is given, so the popup is tied to whichever screen is current when the display
        // starts.
        return WithoutOutcome(m_System.DisplayOfferPopup(OffersConstants::OfferMainScreen, std::move(place), m_Data));
    }
    bool CanDisplayPopup(const std::string& graphics) const override { return CanDisplay(graphics); }
    Task<> DisplayPopup(std::string graphics, std::string place) override
    {
        return WithoutOutcome(m_System.DisplayOfferPopup(std::move(graphics), std::move(place), m_Data));
    }
    bool CanDisplayView(const std::string& graphics) const override { return CanDisplay(graphics); }
    int GetViewPosition(const std::string& graphics) const override { return m_Data->GetDisplayPosition(graphics); }
    int GetViewPriority(const std::string& graphics) const override { return m_Data->GetDisplayPriority(graphics); }
    Task<Ref<Views::ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) override
    {
        // Asking for the main graphics here is an error that DisplayOfferView raises as an
        // exception; that one is shown through DisplayMainPopup.
        return AsLiveOpsView(m_System.DisplayOfferView(m_Data->LiveOpsId(), std::move(graphics), std::move(parent)));
    }

private:
    bool CanDisplay(const std::string& graphics) const
    {
        // A missing path and an empty one both mean there is no template. DisplayOfferPopup and
        // DisplayOfferView repeat these checks, as things may change between the question and the
        // display.
        const auto path = m_Data->GetResourcePathForGraphics(graphics);
        return path && !path->empty() && m_System.HasResourcesDownloaded(*m_Data);
    }

    OfferDataPtr m_Data;
    OffersSystem& m_System;
};

} // namespace

// A missing asset is fatal: the exception stops the load, so no settings object exists without
// main screen parameters.
OffersSystemSettings OffersSystemSettings::Load()
{
    const auto asset = Engine::Resources::Load<OffersSystemSettingsAsset>(SettingsAssetPath);
    if (!asset)
        throw InvalidOperationException(
            Format("Can't find OffersSystemSettingsAsset object at path = {0}.asset", SettingsAssetPath));
    OffersSystemSettings settings;
    settings.m_MainScreenParams = asset->MainScreenParams;
    for (const OffersSystemSettingsEntry& entry : asset->CustomScreenParams)
        settings.m_CustomParams.Add(entry.Graphics, entry.Value);
    return settings;
}

ShowParams OffersSystemSettings::GetPopupShowParamsForGraphics(const std::string& graphics) const
{
    // The main screen uses the main parameters even if the custom table has an entry for it. Other
    // graphics use their own entry and fall back to the main parameters when they have none.
    const ShowParams* custom = graphics == OffersConstants::OfferMainScreen ? nullptr : m_CustomParams.TryGet(graphics);
    // A deep copy, as its parameters are the caller's to change.
    return Deserialize<ShowParams>(Serialize(custom ? *custom : m_MainScreenParams));
}

OffersSystem::OffersSystem(Logger logger, IOffersSystemSettings& systemSettings, IOffersService& offersService,
    Tools::ILiveOpsServiceTools& liveOpsServiceTools, Tools::ILiveOpsSystemTools& liveOpsSystemTools,
    Platform::PopupManager::IPopupManager& popupManager, Platform::Navigator::INavigator& navigator,
    Platform::Reinitialization::IReinitializationService& reinitializationService)
    : m_Logger(std::move(logger)),
      m_SystemSettings(systemSettings),
      m_OffersService(offersService),
      m_OffersServiceInternalRoutines([&offersService]() -> IOffersServiceInternalRoutines& {
          // Casts sideways from one interface to another on the same object. The pointer form
          // gives null on failure, which allows a message that names the missing interface.
          // Checking here makes a wrong setup fail at construction and not at the first display.
          auto* routines = dynamic_cast<IOffersServiceInternalRoutines*>(&offersService);
          if (!routines)
              throw InvalidOperationException("The object that implements IOffersService must also implement the "
                                              "IOffersServiceInternalRoutines interface for internal usage");
          return *routines;
      }()),
      m_LiveOpsServiceTools(liveOpsServiceTools),
      m_LiveOpsSystemTools(liveOpsSystemTools),
      m_PopupManager(popupManager),
      m_Navigator(navigator),
      m_ReinitializationService(reinitializationService)
{
}

OffersSystem::~OffersSystem()
{
    // Without Init nothing was registered, so there is nothing to take back. After it, both
    // systems hold a reference to this object and must drop it before it goes.
    if (m_Initialized) {
        m_LiveOpsSystemTools.AutomaticDisplaySystem().UnregisterParticipantsProvider(*this);
        m_LiveOpsSystemTools.ViewsSystem().UnregisterParticipantProvider(*this);
    }
}

// Meant to run once, after construction. Registrations and subscriptions come before the final
// PreloadResources, which covers offers that were active already and for which no activation event
// will arrive here.
void OffersSystem::Init()
{
    m_LiveOpsServiceTools.AutoUpdateService().AddListener(*this);
    m_LiveOpsSystemTools.AutomaticDisplaySystem().RegisterParticipantsProvider(*this);
    m_LiveOpsSystemTools.ViewsSystem().RegisterParticipantProvider(*this);
    m_Initialized = true;
    m_OffersService.NewOffersActivated.Subscribe(this, &OffersSystem::PreloadResources);
    // The id is not needed: a refresh concerns all views, and GetParticipants reads the activated
    // list afresh.
    m_OffersService.OfferFinished.Subscribe(
        this, [this](const std::string&) { m_LiveOpsSystemTools.ViewsSystem().RefreshViews(); });
    m_ReinitializationService.AddParticipant(*this);
    PreloadResources();
}

// The work is done before returning, so the task carries nothing to wait for.
Task<> OffersSystem::Reinitialize(Platform::Reinitialization::ReinitializationProgress)
{
    PreloadResources();
    return {};
}

void OffersSystem::PreloadResources()
{
    // Must stay alive until the call below returns, since the resource service gets raw pointers
    // into these shared objects.
    const auto providers = m_OffersServiceInternalRoutines.GetOffersResources();
    std::vector<const Resources::ILiveOpsResourcesProvider*> pointers;
    for (const auto& provider : providers)
        pointers.push_back(provider.get());
    m_LiveOpsServiceTools.ResourcesService().PreloadResources(pointers);
}

// Ignores its argument; the place is considered later, in GetGraphicsThatCanBeDisplayed. Each
// participant records the screen that is current now.
std::vector<std::shared_ptr<AutomaticDisplay::ILiveOpsAutomaticDisplayParticipant>> OffersSystem::GetParticipants(
    const std::string&)
{
    std::vector<std::shared_ptr<AutomaticDisplay::ILiveOpsAutomaticDisplayParticipant>> participants;
    for (const OfferDataPtr& offer : m_OffersServiceInternalRoutines.GetActivatedOffers())
        participants.push_back(
            std::make_shared<OfferLiveOpsAutomaticDisplayParticipant>(offer, *this, m_Navigator.CurrentState()));
    return participants;
}

// Returns pointers owned by m_ViewsParticipants. An offer that is still activated keeps its
// participant from call to call, while the participant of one that has left the list is destroyed
// on the next call, so callers must not keep pointers beyond that.
std::vector<Views::ILiveOpsViewsSystemParticipantBase*> OffersSystem::GetParticipants()
{
    const auto offers = m_OffersServiceInternalRoutines.GetActivatedOffers();
    // Runs before the loop so that ended offers are dropped. The entry also holds the offer
    // itself, so the address used as its key cannot be reused by another offer while the entry
    // exists.
    std::erase_if(m_ViewsParticipants,
        [&offers](const auto& entry) { return std::ranges::find(offers, entry.second.first) == offers.end(); });
    std::vector<Views::ILiveOpsViewsSystemParticipantBase*> participants;
    for (const OfferDataPtr& offer : offers) {
        // Indexing creates an empty entry for an unknown offer, which the next step fills in.
        auto& entry = m_ViewsParticipants[offer.get()];
        if (!entry.second)
            entry = {offer, std::make_unique<OfferLiveOpsViewsSystemParticipant>(offer, *this)};
        participants.push_back(entry.second.get());
    }
    return participants;
}

bool OffersSystem::HasResourcesDownloaded(const IOfferData& offer) const
{
    return m_LiveOpsServiceTools.ResourcesService().IsResourcesDownloaded(offer.LiveOpsId());
}

// The first registration of a type wins, and later ones are ignored, so the component is added
// once per root.
void OffersSystem::RegisterRequiredComponent(std::type_index type, std::function<void(const SceneObject&)> add)
{
    if (std::ranges::find(m_RequiredComponents, type, [](const auto& entry) { return entry.first; })
        == m_RequiredComponents.end())
        m_RequiredComponents.emplace_back(type, std::move(add));
}

// Runs in order of registration. Displayed objects reach it through the callback in their events
// object.
void OffersSystem::AddRequiredComponents(const SceneObject& root) const
{
    for (const auto& [type, add] : m_RequiredComponents)
        add(root);
}

// Gives an outcome only when this request's own popup was shown and then reported itself hidden;
// every other ending gives nullopt. Arguments are taken by value because the coroutine outlives
// the call that started it.
Task<std::optional<OfferDisplayResult>> OffersSystem::DisplayOfferPopup(
    std::string graphics, std::string place, OfferDataPtr offer, Platform::Navigator::NavigateStatePtr screen)
{
    if (!HasResourcesDownloaded(*offer))
        co_return std::nullopt;
    // A null screen means the current one. A given screen must still be current, or the popup
    // would open over a screen it was not meant for.
    if (!screen)
        screen = m_Navigator.CurrentState();
    else if (screen != m_Navigator.CurrentState())
        co_return std::nullopt;
    // A graphics without a template has nothing to show.
    const std::string resourcePath = offer->GetResourcePathForGraphics(graphics).value_or("");
    if (resourcePath.empty())
        co_return std::nullopt;

    // Shared between the view, which receives it inside viewData, and this coroutine, which reads
    // Hidden and PurchaseMade from it below.
    const auto events = std::make_shared<OfferMainViewInternalEvents>(
        offer, m_OffersServiceInternalRoutines, [this](const SceneObject& root) { AddRequiredComponents(root); });
    // A fresh object per request, so its address later tells whether the popup on screen belongs
    // to this request.
    const auto viewData = std::make_shared<OfferViewData>(place, graphics, true, resourcePath, offer, events);
    ShowParams params = m_SystemSettings.GetPopupShowParamsForGraphics(graphics);
    // Replaces any custom parameters from the settings. That is harmless to them, as the settings
    // hand out a copy.
    params.CustomParams = {{OffersConstants::OfferViewDataParameter, viewData}};
    const auto popup = m_PopupManager.ShowPopup(resourcePath, std::move(params));
    if (!popup)
        co_return std::nullopt;
    // Deliberately not awaited: it watches for a change of screen while this coroutine goes on
    // waiting for the popup.
    CloseOnLeaving(popup, screen);
    // Disposed is included so that a popup closed before it was ever shown does not leave this
    // waiting forever.
    co_await Wait::Until([popup] {
        const PopupState state = popup->CurrentState();
        return state == PopupState::ViewShown || state == PopupState::Disposed;
    });
    if (!popup->PopupSceneObject() || popup->IsDisposed())
        co_return std::nullopt;
    // The popup that was open or queued already, or one without an offer view, is not this request's: it ends without
    // an outcome when that popup is gone, and leaves the request that showed it alone.
    const Ref<OfferMainView> view = popup->PopupSceneObject().Get<OfferMainView>();
    if (!view || view->ViewData() != viewData) {
        co_await Wait::Until([popup] { return popup->IsDisposed(); });
        co_return std::nullopt;
    }

    // Taken only once the popup is known to be this request's own. The newest request wins: if
    // this one holds 4 and another then takes 5, the wait below ends and this one returns nullopt.
    const std::int64_t requestId = ++m_DisplayRequestId;
    co_await Wait::While([this, events, popup, requestId] {
        return !events->Hidden && requestId == m_DisplayRequestId && !popup->IsDisposed();
    });
    // A popup disposed without reporting Hidden, as when the player leaves the screen, gives no
    // outcome. If Hidden was reported, disposal at the same time does not matter.
    if (requestId != m_DisplayRequestId || !events->Hidden)
        co_return std::nullopt;
    co_return OfferDisplayResult{.OfferId = offer->LiveOpsId(), .PurchaseMade = events->PurchaseMade};
}

Task<> OffersSystem::CloseOnLeaving(PopupPtr popup, Platform::Navigator::NavigateStatePtr screen)
{
    // A deal's popup belongs to the screen it opened on, as what a screen opens by itself does. Waited for as a
    // condition, not frame by frame, so that a screen with a deal up lets the frame loop rest.
    co_await Wait::Until([&] {
        // Leaving while the popup is still opening does not close it at once; the wait goes on
        // until it is shown. The captured references stay valid because the parameters live in the
        // suspended coroutine.
        return popup->IsDisposed()
            || (popup->CurrentState() == PopupState::ViewShown && m_Navigator.CurrentState() != screen);
    });
    if (!popup->IsDisposed())
        m_PopupManager.ClosePopup(popup->Name());
}

// Returns null whenever the view cannot be shown, after logging failures to load, instantiate or
// find the component. Only a request for the main graphics is treated as a caller's mistake and
// throws.
Task<Ref<OfferView>> OffersSystem::DisplayOfferView(std::string offerId, std::string graphics, SceneObject parent)
{
    if (graphics == OffersConstants::OfferMainScreen)
        throw ArgumentException("The main graphics of an offer is shown only as a popup");
    const OfferDataPtr offer = m_OffersService.GetOffer(offerId);
    if (!offer || !HasResourcesDownloaded(*offer))
        co_return nullptr;
    const std::string resourcePath = offer->GetResourcePathForGraphics(graphics).value_or("");
    if (resourcePath.empty())
        co_return nullptr;

    SceneTemplate handle;
    try {
        handle = co_await Assets::LoadTemplate(resourcePath);
    } catch (const AssetException& error) {
        m_Logger.Error(error, "Couldn't load the view of offerId = {0}, graphics = {1}", offerId, graphics);
        co_return nullptr;
    }
    // Checked after the load because the parent may have been destroyed while the template was
    // loading.
    if (!parent)
        co_return nullptr;
    SceneObject instance;
    try {
        instance = Instantiate(handle, parent);
    } catch (const AssetException& error) {
        m_Logger.Error(error, "Couldn't make the view of offerId = {0}, graphics = {1}", offerId, graphics);
        co_return nullptr;
    }
    const Ref<OfferView> view = instance.Get<OfferView>();
    if (!view) {
        // The instance is already in the scene under the parent, so it has to be removed or it
        // would stay there with nobody controlling it.
        instance.Destroy();
        m_Logger.Error("Couldn't find OfferView component on the spawned object for offerId = {0}, graphics = {1}",
            offerId, graphics);
        co_return nullptr;
    }
    // Also receives the template handle, which exists only on this path; for popups the manager is
    // given just the path.
    const auto events = std::make_shared<OfferOrdinaryViewInternalEvents>(
        offer, m_OffersServiceInternalRoutines, [this](const SceneObject& root) { AddRequiredComponents(root); },
        handle);
    // Awaited before returning, so the caller receives a view that has finished its
    // initialization. The false stands where the popup path passes true, and no display place
    // applies.
    co_await view->InitAsync(
        std::make_shared<OfferViewData>(OffersConstants::NoPlaceValue, graphics, false, resourcePath, offer, events));
    co_return view;
}

} // namespace Kestrel::Template::Features::Offers
