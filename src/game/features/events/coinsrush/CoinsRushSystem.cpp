/*
 * Decides when and where the event appears: as a lobby icon, as a popup opened by the player or by
 * the automatic display queue, and as part of the win popup. The presenter tells what is new and
 * in which state the run is, the service whether the event is available, and the resources service
 * whether the assets are there. The ways to a full popup meet in ShowMainPopup, which picks the
 * panel and marks the state as seen. Init registers the system and its two forced displays, which
 * call back into the system.
 */
#include "game/features/events/coinsrush/CoinsRushSystem.h"

#include "engine/scene/Assets.h"
#include "game/features/events/coinsrush/CoinsRushConstants.h"
#include "game/features/events/coinsrush/views/CoinsRushViews.h"
#include "game/ui/PlacePopups.h"

namespace Features::CoinsRush {

using namespace CoinsRushConstants;
using namespace Kestrel::Platform::PopupManager;
using LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

namespace {

// Shared by the system and the forced displays, so that both wait for the same resources.
bool Downloaded(LiveOps::Tools::ILiveOpsServiceTools& services)
{
    return services.ResourcesService().IsResourcesDownloaded(EventViewId);
}

} // namespace

// One class serves two cases, told apart by beforeTryAgain. The display function is handed in, so
// this class needs no knowledge of the system behind it.
CoinsRushForcedAutomaticDisplay::CoinsRushForcedAutomaticDisplay(std::string liveOpsId, bool beforeTryAgain,
    int priority, CoinsRushSystemDisplayDataPresenter& presenter, LiveOps::Tools::ILiveOpsServiceTools& services,
    CoinsRushMainPopupDisplay display)
    : m_LiveOpsId(std::move(liveOpsId)),
      m_BeforeTryAgain(beforeTryAgain),
      m_Priority(priority),
      m_Presenter(presenter),
      m_Services(services),
      m_Display(std::move(display))
{
}

bool CoinsRushForcedAutomaticDisplay::HasResourcesDownloaded() const
{
    return Downloaded(m_Services);
}

bool CoinsRushForcedAutomaticDisplay::CanBeDisplayed(const std::string& displayPlace) const
{
    if (!HasResourcesDownloaded())
        return false;
    // The two modes exclude each other. This one accepts a single place and asks for a running
    // game; the lobby mode below accepts a list of places and asks for something the player has
    // not seen or replayed yet.
    if (m_BeforeTryAgain)
        return displayPlace == AutoPlaceBeforeTryAgain && m_Presenter.IsInGame();
    return std::ranges::find(AutoPlaceLobbyForce, displayPlace) != AutoPlaceLobbyForce.end()
        && (m_Presenter.IsHaveUnSeenInfo() || m_Presenter.IsHaveUnreplayedChange());
}

// Both report the event's own id. A display whose state turned to a cooldown with nothing new meanwhile shows nothing.
Task<LiveOpsAutomaticDisplayResult> CoinsRushForcedAutomaticDisplay::Display(std::string displayPlace)
{
    // The empty cooldown key is what makes ShowMainPopup return false, instead of opening the
    // cooldown panel, when there is nothing new.
    const bool displayed = co_await m_Display(displayPlace, CoinsRushBeforeTryAgainAssetPath, "");
    co_return LiveOpsAutomaticDisplayResult{.LiveOpsId = EventViewId, .Displayed = displayed};
}

CoinsRushSystem::CoinsRushSystem(ICoinsRushService& service, CoinsRushSystemDisplayDataPresenter& presenter,
    LiveOps::Tools::ILiveOpsServiceTools& services, LiveOps::Tools::ILiveOpsSystemTools& systems, IPopupManager& popups,
    Kestrel::Platform::Navigator::INavigator& navigator, GameEventsManager::IGameEventsManagerSystem& eventsManager,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Service(service),
      m_Presenter(presenter),
      m_Services(services),
      m_Systems(systems),
      m_Popups(popups),
      m_Navigator(navigator),
      m_EventsManager(eventsManager),
      m_Reinitialization(reinitialization)
{
}

void CoinsRushSystem::Init()
{
    // The icon depends on the event's state, so each change of state has the views evaluated
    // again.
    m_Presenter.OnEventStateChanged.Subscribe(this, [this] { m_Systems.ViewsSystem().RefreshViews(); });

    m_Systems.ViewsSystem().RegisterParticipant(*this);
    // The cast states which of the system's interfaces is registered. The system itself is one
    // entry of the queue; the two forced displays registered below are further entries with
    // conditions of their own.
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(
        static_cast<LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    // Captures this and is copied into both forced displays. The system holds them in its own
    // members, and it must outlive any use the queue makes of them.
    const CoinsRushMainPopupDisplay display = [this](std::string place, std::string main, std::string cooldown) {
        return ShowMainPopup(std::move(place), std::move(main), std::move(cooldown));
    };
    // Read once, so both forced displays keep this priority for their whole life.
    const int priority = m_Presenter.AutomaticDisplayPriority();
    m_BeforeTryAgain = std::make_unique<CoinsRushForcedAutomaticDisplay>(
        "CoinsRushBeforeTryAgain", true, priority, m_Presenter, m_Services, display);
    m_LobbyForce = std::make_unique<CoinsRushForcedAutomaticDisplay>(
        "CoinsRushLobbyForce", false, priority, m_Presenter, m_Services, display);
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*m_BeforeTryAgain);
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*m_LobbyForce);
    m_Reinitialization.AddParticipant(*this);

    // Comes after the registrations, which is possible because the checks below refuse to show
    // anything until HasResourcesDownloaded() is true.
    m_Services.ResourcesService().PreloadResources(LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider(
        EventViewId, true, std::numeric_limits<std::int64_t>::max(),
        {CoinsRushIconAssetPath, CoinsRushMainAssetPath, CoinsRushMainWinPopupSubPopupAssetPath,
            CoinsRushCooldownAssetPath, CoinsRushInfoAssetPath}));
}

// Opens the panel that fits the state and returns whether one was opened. The strings are taken by
// value, since a coroutine can outlive the caller's arguments. On cooldown with nothing new the
// cooldown key is used; on cooldown with an unreplayed change it is still the main key.
Task<bool> CoinsRushSystem::ShowMainPopup(std::string place, std::string mainKey, std::string cooldownKey)
{
    std::string key = mainKey;
    // A change that no panel has replayed yet opens the panels too, so that a won run's share is not lost.
    if (m_Presenter.IsHaveUnSeenInfo() || m_Presenter.IsHaveUnreplayedChange() || !m_Presenter.IsOnCooldown())
        m_Presenter.MarkEventStateSnapshotMemberValueAsSeen();
    else
        key = cooldownKey;
    // Reached with an empty key when the caller offers no panel for the chosen state. Nothing is
    // opened then.
    if (key.empty())
        co_return false;

    co_await Game::UI::ShowPlacePopup(&m_Popups, &m_Navigator, std::move(place), std::move(key));
    co_return true;
}

std::string CoinsRushSystem::LiveOpsId() const
{
    return EventViewId;
}

bool CoinsRushSystem::HasResourcesDownloaded() const
{
    return Downloaded(m_Services);
}

bool CoinsRushSystem::CanDisplayView(const std::string& graphics) const
{
    // The lobby icon is the one view this system offers; other places are refused whatever the
    // state.
    return graphics == LobbyIconPlaceName && HasResourcesDownloaded() && m_Service.IsAvailable();
}

int CoinsRushSystem::GetViewPosition(const std::string& graphics) const
{
    // The 0 for other places is a mere filler, as CanDisplayView refuses them.
    return graphics == LobbyIconPlaceName ? m_Presenter.LobbyIconPosition() : 0;
}

int CoinsRushSystem::GetViewPriority(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Presenter.LobbyIconPriority() : 0;
}

Task<Ref<LiveOps::Views::ILiveOpsView>> CoinsRushSystem::DisplayView(std::string graphics, SceneObject parent)
{
    // Spawning may give no object; the caller then gets null and has to cope without an icon.
    const SceneObject object = co_await InstantiateAsync(CoinsRushIconAssetPath, std::move(parent));
    if (!object)
        co_return nullptr;
    const Ref<CoinsRushIconView> icon = object.Get<CoinsRushIconView>();
    if (!icon) {
        // Destroyed here because the caller receives null and would have no handle to remove the
        // object from the scene.
        object.Destroy();
        m_Logger.Error("Couldn't find CoinsRushIconView component on the spawned object. Graphics = {0}", graphics);
        co_return nullptr;
    }
    // Awaited before the return, so the caller gets an icon whose initialisation has finished.
    co_await icon->InitAsync(
        std::make_shared<LiveOps::Views::LiveOpsSimpleViewData>(LiveOps::Views::LiveOpsViewDataItems{
            std::make_shared<LiveOps::Views::LiveOpsSimpleDataItemWithId>(EventViewId)}));
    co_return icon;
}

bool CoinsRushSystem::CanDisplayMainPopup() const
{
    // Something unseen is enough even when the event is no longer available, so that the outcome
    // of a finished run can still be looked at.
    return HasResourcesDownloaded() && (m_Presenter.IsHaveUnSeenInfo() || m_Service.IsAvailable());
}

Task<> CoinsRushSystem::DisplayMainPopup(std::string place)
{
    co_await ShowMainPopup(std::move(place), CoinsRushMainAssetPath, CoinsRushCooldownAssetPath);
}

bool CoinsRushSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    // Stricter than CanDisplayMainPopup. With the event available, on cooldown and nothing unseen,
    // the player may still open the popup by hand, but it does not open by itself.
    return m_Presenter.IsCanBeDisplayedByDisplayPlace(displayPlace) && HasResourcesDownloaded()
        && (m_Presenter.IsHaveUnSeenInfo() || (m_Service.IsAvailable() && !m_Presenter.IsOnCooldown()));
}

Task<LiveOpsAutomaticDisplayResult> CoinsRushSystem::Display(std::string displayPlace)
{
    // Cleared before the popup and read after the await, so the result reflects a press during
    // this display and not one left from an earlier display. A press ends the rest of the queue.
    m_IsPlayButtonPressed = false;
    co_await ShowMainPopup(std::move(displayPlace), CoinsRushMainAssetPath, CoinsRushCooldownAssetPath);
    co_return LiveOpsAutomaticDisplayResult{
        .LiveOpsId = EventViewId, .Displayed = true, .TerminateQueue = m_IsPlayButtonPressed};
}

MahjongGameWinPopup::MahjongGameWinPopupSubPopupParticipantModel CoinsRushSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    // An empty path with priority -1 is the answer for "no sub-popup", used here and when there is
    // nothing to show.
    if (type != MahjongGameWinPopupSubPopupsTypes::Event || !HasResourcesDownloaded())
        return {.Path = "", .Priority = -1};
    bool shown = m_Presenter.IsHaveUnSeenInfo();
    // Without unseen info the event must be available and off cooldown; then a running game
    // suffices, and otherwise the manager decides. The manager is asked last and only if the
    // earlier tests leave the question open.
    if (!shown && m_Service.IsAvailable() && !m_Presenter.IsOnCooldown())
        shown = m_Presenter.IsInGame() || m_EventsManager.IsCanBeShownInWinPopup(m_Presenter.EventId());
    if (!shown)
        return {.Path = "", .Priority = -1};
    // Asking has a side effect: a positive answer marks the state as seen at once, not when the
    // sub-popup opens. A caller should therefore use the answer it got rather than ask again,
    // since a second call may come out differently.
    m_Presenter.MarkEventStateSnapshotMemberValueAsSeen();
    return {.Path = CoinsRushMainWinPopupSubPopupAssetPath, .Priority = m_Presenter.WinPopupPriority()};
}

MahjongGameInterruptionPopup::MahjongGameInterruptionViewData CoinsRushSystem::GetMahjongGameInterruptionViewData()
{
    // Passes a function rather than a value, so whether the run is in game is tested when the
    // interruption popup asks. The function holds this, so the data must not be used after the
    // system is gone.
    return {[this] { return m_Presenter.IsInGame(); }, EventViewId};
}

Task<> CoinsRushSystem::Reinitialize(ReinitializationProgress)
{
    // Resets just the flags of the session. The registrations and forced displays made in Init
    // remain valid and are not made again.
    m_IsCanShowTutorial = false;
    m_IsPlayButtonPressed = false;
    return {};
}

} // namespace Features::CoinsRush
