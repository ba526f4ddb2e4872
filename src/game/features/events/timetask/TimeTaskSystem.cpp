/*
 * Connects the time task to what the player sees: the lobby icon, the main popup, the result
 * before a retry and the part inside the win popup. Init subscribes to the service and the
 * navigator and registers the reward containers and the display participants. From then on the
 * display systems ask the Can... methods, which combine downloaded resources with the flags of the
 * data provider, and then call the matching Display method. Control flows back to the service at
 * one point, when navigation into the lobby completes and ProcessGame runs.
 */
#include "game/features/events/timetask/TimeTaskSystem.h"

#include "game/features/events/timetask/TimeTaskConstants.h"
#include "game/features/events/timetask/views/TimeTaskViews.h"

namespace Features::TimeTask {

using namespace TimeTaskConstants;
using namespace Kestrel::Platform::PopupManager;
using Kestrel::Platform::Navigator::NavigateProgress;
using LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

namespace {

bool Downloaded(LiveOps::Tools::ILiveOpsServiceTools& services)
{
    return services.ResourcesService().IsResourcesDownloaded(EventId);
}

} // namespace

TimeTaskSystem::TimeTaskSystem(ITimeTaskConfigs& configs, ITimeTaskService& service, ITimeTaskGeneralDataProvider& data,
    Kestrel::Platform::Navigator::INavigator& navigator, LiveOps::Tools::ILiveOpsServiceTools& services,
    LiveOps::Tools::ILiveOpsSystemTools& systems, IPopupManager& popups, IRewardsSystem& rewards)
    : m_Configs(configs),
      m_Service(service),
      m_Data(data),
      m_Navigator(navigator),
      m_Services(services),
      m_Systems(systems),
      m_Popups(popups),
      m_Rewards(rewards)
{
}

void TimeTaskSystem::Init()
{
    m_Data.OnEventReset.Subscribe(this, [this] { m_Systems.ViewsSystem().RefreshViews(); });
    m_Service.OnEventLost.Subscribe(this, &TimeTaskSystem::GameLost);
    // The icon stands for a running game, so it comes and goes with one.
    m_Service.OnEventStarted.Subscribe(this, [this] { m_Systems.ViewsSystem().RefreshViews(); });
    m_Service.OnEventWon.Subscribe(this, [this] { m_Systems.ViewsSystem().RefreshViews(); });
    // Games start and overdue ones are lost on this path. Other destinations and other progress
    // steps are ignored, so no new game begins in the middle of a level.
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this, [this](const auto& state, NavigateProgress progress) {
        if (progress == NavigateProgress::NavigationLoaderCompleting && state.Name() == View::LobbyNavigation)
            m_Service.ProcessGame();
    });

    // Pairs of a reward type and its container prefab. The same prefab name must exist under both
    // Rewards/Start and Rewards/Win: "Coins" becomes Rewards/Start/CoinsContainer.prefab for the
    // general variant and Rewards/Win/CoinsContainer.prefab for the win variant. A new reward type
    // needs a row here to get its containers.
    const std::pair<const char*, const char*> views[] = {{"Coins", "CoinsContainer"},
        {"ApplicationPoints", "ApplicationPointContainer"}, {"Magnet", "BoosterMagnetContainer"},
        {"Undo", "BoosterUndoContainer"}, {"Shuffle", "BoosterShuffleContainer"},
        {"EightCell", "BoosterEightCellContainer"}, {"InfinityLives", "InfinityLivesContainer"}};
    auto& containers = m_Rewards[RewardSystemResourceType::Container];
    for (const auto& [type, container] : views)
        containers.RegisterResource(type, Format("Rewards/Start/{0}.prefab", container), View::GeneralRewardsVariant);
    for (const auto& [type, container] : views)
        containers.RegisterResource(type, Format("Rewards/Win/{0}.prefab", container), View::WinRewardsVariant);

    m_Systems.ViewsSystem().RegisterParticipant(*this);
    // The cast names which base is registered, as the class takes part in several display systems.
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(
        static_cast<LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    const Game::UI::PlacePopupOpener open = [this](std::string place, std::string key) {
        return OpenPopup(std::move(place), std::move(key));
    };
    // Read once, so the two displays below keep the value from Init, whereas DisplayPriority asks
    // the configs on each call.
    const int priority = m_Configs.AutomaticStartingDisplayPriority();
    // A result that the player has not seen: in the lobby either one, before a retry a loss.
    m_LobbyForce = std::make_unique<Game::UI::PlaceAutomaticDisplay>(
        "TimeTaskLobbyForce", EventId, std::vector<std::string>(AutoPlaceLobbyForce.begin(), AutoPlaceLobbyForce.end()),
        [this] { return m_Data.Loser() || m_Data.Winner(); }, View::MainPopup, priority, m_Services, open);
    m_BeforeTryAgain = std::make_unique<Game::UI::PlaceAutomaticDisplay>(
        "TimeTaskBeforeTryAgain", EventId, std::vector<std::string>{View::BeforeTryAgainPlace},
        [this] { return m_Data.Loser(); }, View::BeforeTryAgainPopup, priority, m_Services, open);
    // Both are registered by reference, which is why the system owns them as members and not as
    // locals of Init.
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*m_LobbyForce);
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*m_BeforeTryAgain);

    m_Services.ResourcesService().PreloadResources(LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider(
        EventId, true, std::numeric_limits<std::int64_t>::max(), {View::Icon, View::MainPopup}));
}

void TimeTaskSystem::GameLost(bool withinCooldown)
{
    // The cooldown had already run out when the loss was noticed, so the next game may be due and
    // the old result is not announced.
    if (!withinCooldown)
        return;
    // The InGame flag is gone by now, so the refresh takes the icon away.
    m_Systems.ViewsSystem().RefreshViews();
    const auto state = m_Navigator.CurrentState();
    // Outside the lobby nothing is opened at once. The Loser flag stays set, and the automatic
    // displays can bring up the result later, as long as the cooldown has not ended. The state may
    // be null, hence the first check.
    if (state && state->Name() == View::LobbyNavigation)
        OpenPopup(View::LoseAutoShowPlace, View::MainPopup);
}

std::string TimeTaskSystem::LiveOpsId() const
{
    return EventId;
}

bool TimeTaskSystem::HasResourcesDownloaded() const
{
    return Downloaded(m_Services);
}

bool TimeTaskSystem::HasSomethingToShow() const
{
    // True for an unseen result or a running game. In the ready state, or on a cooldown whose
    // result was seen, there is nothing to show.
    return m_Data.Loser() || m_Data.Winner() || m_Data.InGame();
}

bool TimeTaskSystem::CanDisplayMainPopup() const
{
    return HasResourcesDownloaded() && HasSomethingToShow();
}

Task<> TimeTaskSystem::DisplayMainPopup(std::string place)
{
    return OpenPopup(std::move(place), View::MainPopup);
}

bool TimeTaskSystem::CanDisplayView(const std::string& graphics) const
{
    // InGame also holds in a last stand, so the icon stays although the time is over.
    return graphics == View::LobbyPlace && HasResourcesDownloaded() && m_Data.InGame();
}

int TimeTaskSystem::GetViewPosition(const std::string& graphics) const
{
    // Places other than the lobby get 0, which has no effect on the icon because CanDisplayView
    // refuses them.
    return graphics == View::LobbyPlace ? m_Configs.LobbyIconPosition() : 0;
}

int TimeTaskSystem::GetViewPriority(const std::string& graphics) const
{
    return graphics == View::LobbyPlace ? m_Configs.LobbyIconPriority() : 0;
}

Task<Ref<LiveOps::Views::ILiveOpsView>> TimeTaskSystem::DisplayView(std::string, SceneObject parent)
{
    return LiveOps::Views::LiveOpsInstantiationHelper::InstantiateViewWithId<TimeTaskLobbyIconView>(
        EventId, View::Icon, std::move(parent));
}

bool TimeTaskSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    const auto places = m_Configs.AutomaticStartingDisplayPlaces();
    // The places come from the configs. An empty list matches nothing, so the popup then never
    // opens through this path, though m_LobbyForce can still show a result at its own fixed
    // places.
    return HasResourcesDownloaded() && HasSomethingToShow() && std::ranges::find(places, displayPlace) != places.end();
}

Task<LiveOpsAutomaticDisplayResult> TimeTaskSystem::Display(std::string displayPlace)
{
    // The flag is passed by address, so the helper works on the live value and not on a copy taken
    // before the popup opened.
    return Game::UI::DisplayMainPopup(
        &m_Popups, &m_Navigator, EventId, &IsPlayButtonPressed, std::move(displayPlace), View::MainPopup);
}

MahjongGameWinPopup::MahjongGameWinPopupSubPopupParticipantModel TimeTaskSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    // Needs an unseen result. Unlike HasSomethingToShow, a game that is still running does not
    // count, so winning an ordinary level during a game adds nothing to the win popup.
    if (type == MahjongGameWinPopupSubPopupsTypes::TimeTask && HasResourcesDownloaded()
        && (m_Data.Loser() || m_Data.Winner()))
        return {.Path = View::WinPopupSubPopup, .Priority = 0};
    // The default model stands for no part from this feature.
    return {};
}

} // namespace Features::TimeTask
