/*
 * Decides where and when the tug match shows itself. Init registers the reward prefabs, the lobby
 * view and three automatic displays; after that the host systems call back with a place, and the
 * answers come from the stored flags, the service's availability, the downloaded resources and the
 * connection. An unseen loss takes precedence over availability in the popup checks, because the
 * daily limit can close the event at the very moment the match is lost. The popups for the
 * different places go through the helpers in Game::UI.
 */
#include "game/features/events/tugmatch/TugMatchSystem.h"

#include "game/features/events/tugmatch/TugMatchConstants.h"
#include "game/features/events/tugmatch/views/TugMatchViews.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"

namespace Features::TugMatch {

using namespace TugMatchConstants;
using namespace TugMatchViewConstants;
using namespace Kestrel::Platform::PopupManager;
using LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

namespace {

bool Downloaded(LiveOps::Tools::ILiveOpsServiceTools& services)
{
    return services.ResourcesService().IsResourcesDownloaded(EventId);
}

} // namespace

TugMatchSystem::TugMatchSystem(ITugMatchConfigs& configs, ITugMatchService& service, ITugMatchGeneralDataProvider& data,
    ITugMatchAvatarsAndThemesProvider& looks, LiveOps::Tools::ILiveOpsServiceTools& services,
    LiveOps::Tools::ILiveOpsSystemTools& systems, IPopupManager& popups,
    Kestrel::Platform::Navigator::INavigator& navigator, IRewardsSystem& rewards, Profile::IProfileSystem& profile,
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet,
    GameEventsManager::IGameEventsManagerSystem& events)
    : m_Configs(configs),
      m_Service(service),
      m_Data(data),
      m_Looks(looks),
      m_Services(services),
      m_Systems(systems),
      m_Popups(popups),
      m_Navigator(navigator),
      m_Rewards(rewards),
      m_Profile(profile),
      m_Internet(internet),
      m_Events(events)
{
}

void TugMatchSystem::Init()
{
    m_Data.OnEventReset.Subscribe(this, [this] { m_Systems.ViewsSystem().RefreshViews(); });
    m_Data.OnEventStateChanged.Subscribe(this, [this](TugMatchEventState) { UpdateAvatarsAndThemes(); });

    // Pairs a reward type with its prefab name, used for two sets. "Coins" becomes
    // TugMatch/GeneralRewards/CoinsContainer.prefab in the first loop and
    // TugMatch/RewardPopupRewards/CoinsContainerRewardPopup.prefab in the second, so a new reward
    // needs both prefabs.
    const std::pair<const char*, const char*> containers[] = {{"Coins", "CoinsContainer"},
        {"ApplicationPoints", "ApplicationPointContainer"}, {"Magnet", "BoosterMagnetContainer"},
        {"Undo", "BoosterUndoContainer"}, {"Shuffle", "BoosterShuffleContainer"},
        {"EightCell", "BoosterEightCellContainer"}, {"InfinityLives", "InfinityLivesContainer"},
        {"LeaguesPoints", "LeaguesPointsContainer"}};
    auto& resources = m_Rewards[RewardSystemResourceType::Container];
    for (const auto& [type, container] : containers)
        resources.RegisterResource(type, Format("TugMatch/GeneralRewards/{0}.prefab", container), GeneralRewards);
    for (const auto& [type, container] : containers)
        resources.RegisterResource(
            type, Format("TugMatch/RewardPopupRewards/{0}RewardPopup.prefab", container), RewardPopupRewards);

    m_Systems.ViewsSystem().RegisterParticipant(*this);
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(
        static_cast<LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    // Captures this, so the displays that receive it must not be used after the system is gone.
    const Game::UI::PlacePopupOpener open = [this](std::string place, std::string key) {
        return OpenPopup(std::move(place), std::move(key));
    };
    // Read once: the two displays below keep the value from Init, while DisplayPriority asks the
    // configs at every call.
    const int priority = m_Configs.AutomaticStartingDisplayPriority();
    // Tied to a running match, whereas the next display is tied to a loss the player has not seen
    // and opens the ordinary main popup.
    m_BeforeTryAgain = std::make_unique<Game::UI::PlaceAutomaticDisplay>(
        "TugMatchBeforeTryAgain", EventId, std::vector<std::string>{AutoPlaceBeforeTryAgain},
        [this] { return m_Data.InGame(); }, BeforeTryAgainPrefabPath, priority, m_Services, open);
    m_LobbyForce = std::make_unique<Game::UI::PlaceAutomaticDisplay>(
        "TugMatchLobbyForce", EventId, std::vector<std::string>(AutoPlaceLobbyForce.begin(), AutoPlaceLobbyForce.end()),
        [this] { return m_Data.Loser(); }, LobbyMainPopupPath, priority, m_Services, open);
    // Registered by reference; the unique_ptr members keep both displays alive.
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*m_BeforeTryAgain);
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*m_LobbyForce);

    m_Services.ResourcesService().PreloadResources(LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider(
        EventId, true, std::numeric_limits<std::int64_t>::max(), {IconPrefabPath, LobbyMainPopupPath}));
}

void TugMatchSystem::UpdateAvatarsAndThemes()
{
    // The event is raised for removed states as well as entered ones, so the current flags are
    // asked and the handler's argument is ignored.
    if (!m_Data.InSearch())
        return;
    m_Looks.UpdateAvatarsAndThemes(m_Profile.GetMinimumAvatarId(), m_Profile.GetAvatarsCount(),
        m_Profile.GetMinimumThemeId(), m_Profile.GetThemesCount());
}

std::string TugMatchSystem::LiveOpsId() const
{
    // The live-ops tools know the event by this fixed id, while the events manager is asked with
    // the id from the configs.
    return EventId;
}

bool TugMatchSystem::HasResourcesDownloaded() const
{
    return Downloaded(m_Services);
}

bool TugMatchSystem::CanDisplayMainPopup() const
{
    if (!HasResourcesDownloaded() || !IsOnline())
        return false;
    // A loss that used up the daily limit has made the event unavailable, yet the player must
    // still be able to see it.
    return m_Data.Loser() || m_Service.IsAvailable();
}

Task<> TugMatchSystem::DisplayMainPopup(std::string place)
{
    return OpenPopup(std::move(place), LobbyMainPopupPath);
}

bool TugMatchSystem::CanDisplayView(const std::string& graphics) const
{
    // Unlike the popup checks, this asks for no connection and ignores an unseen loss: the icon
    // follows availability alone.
    return graphics == LobbyIconPlaceName && HasResourcesDownloaded() && m_Service.IsAvailable();
}

int TugMatchSystem::GetViewPosition(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Configs.LobbyIconPosition() : 0;
}

int TugMatchSystem::GetViewPriority(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Configs.LobbyIconPriority() : 0;
}

Task<Ref<LiveOps::Views::ILiveOpsView>> TugMatchSystem::DisplayView(std::string, SceneObject parent)
{
    return LiveOps::Views::LiveOpsInstantiationHelper::InstantiateViewWithId<TugMatchIconView>(
        EventId, IconPrefabPath, std::move(parent));
}

bool TugMatchSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    const auto places = m_Configs.AutomaticStartingDisplayPlaces();
    if (std::ranges::find(places, displayPlace) == places.end() || !HasResourcesDownloaded() || !IsOnline())
        return false;
    // During a cooldown there is nothing to start, so the popup does not open by itself unless a
    // loss waits to be seen. CanDisplayMainPopup has no such limit, as there the player asks for
    // it.
    return m_Data.Loser() || (m_Service.IsAvailable() && !m_Data.OnCooldown());
}

Task<LiveOpsAutomaticDisplayResult> TugMatchSystem::Display(std::string displayPlace)
{
    // Passes the address of IsPlayButtonPressed, so the system has to live until the returned task
    // is done.
    return Game::UI::DisplayMainPopup(
        &m_Popups, &m_Navigator, EventId, &IsPlayButtonPressed, std::move(displayPlace), LobbyMainPopupPath);
}

bool TugMatchSystem::CanShowInWinPopup()
{
    // Without a connection a new match cannot be offered, but one in progress may still be shown:
    // offline and ready stops here, offline and in a match goes on.
    if (!HasResourcesDownloaded() || (!IsOnline() && m_Data.ReadyToLaunch()))
        return false;
    if (m_Data.Loser())
        return true;
    if (!m_Service.IsAvailable() || m_Data.OnCooldown())
        return false;
    // A running match is shown without asking the manager; before a match the manager decides
    // whether this event may take the place.
    return m_Data.InGame() || m_Events.IsCanBeShownInWinPopup(m_Configs.EventId());
}

MahjongGameWinPopup::MahjongGameWinPopupSubPopupParticipantModel TugMatchSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    if (type == MahjongGameWinPopupSubPopupsTypes::Event && CanShowInWinPopup())
        return {.Path = WinPopupSubPopupPath, .Priority = m_Configs.WinPopupPriority()};
    // Any other sub-popup type, or an event that cannot be shown, gets an empty model.
    return {};
}

MahjongGameInterruptionPopup::MahjongGameInterruptionViewData TugMatchSystem::GetMahjongGameInterruptionViewData()
{
    // The content is named even when no match runs; the first argument carries whether leaving the
    // level concerns this event.
    return MahjongGameInterruptionViewData(
        m_Data.InGame(), MahjongGameInterruptionPopup::MahjongGameInterruptionPopupConstants::Content::TugMatch);
}

} // namespace Features::TugMatch
