/*
 * Carries out both halves of the share-link feature. The share service hands the configured link
 * to the platform adapter, which later passes it to the chooser. The auto-display service opens
 * the feature once the player's level is high enough, and the system lets the popup and the lobby
 * icon appear when the feature is open and their resources are downloaded. While the popup is up,
 * the system remembers its place, so that a click on the share button can be reported with it.
 */
#include "game/features/player/sharelink/ShareLink.h"

namespace Features::ShareLink {

using namespace Kestrel::Platform::PopupManager;
namespace AutomaticDisplay = LiveOps::AutomaticDisplay;

Task<> ShareLinkAndroidAdapter::Share()
{
    co_await m_Chooser.Share("Share via", m_SharedText);
}

void ShareLinkService::Init()
{
    // The links are read once here; a config that changes later reaches the adapter only through
    // another Init.
    const auto config = m_Config.GetDataOrDefault<ShareLinkRemoteConfig>(ShareLinkConstants::RemoteConfigKey);
    // A record without its blocks reads them as empty.
    m_Adapters.GetAdapter().Init(config.LinksData.value_or(ShareLinksData{}));
}

ShareLinkAutoDisplayService::ShareLinkAutoDisplayService(Kestrel::Template::Configs::IConfigService& config,
    UserProgress::IUserProgressService& progress, LiveOps::Tools::ILiveOpsServiceTools& liveOps,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Config(config), m_Progress(progress)
{
    liveOps.ActivationService().AddListener(*this);
    reinitialization.AddParticipant(*this);
}

ShareLinkRemoteConfig ShareLinkAutoDisplayService::Config() const
{
    return m_Config.GetDataOrDefault<ShareLinkRemoteConfig>(ShareLinkConstants::RemoteConfigKey);
}

int ShareLinkAutoDisplayService::DisplayPriority() const
{
    // Config() returns a temporary, so the settings are taken out by value and not held by
    // reference.
    const auto settings = Config().AutomaticDisplaySettings;
    return settings ? settings->Priority : 0;
}

std::int64_t ShareLinkAutoDisplayService::DisplayCooldown() const
{
    const auto settings = Config().AutomaticDisplaySettings;
    return settings ? settings->Cooldown : 0;
}

bool ShareLinkAutoDisplayService::CanDisplayInPlace(const std::string& place) const
{
    // Without settings no place is allowed, which turns automatic display off but leaves the lobby
    // icon alone.
    const auto settings = Config().AutomaticDisplaySettings;
    return settings && settings->HasPlace(place);
}

bool ShareLinkAutoDisplayService::Activate()
{
    // True only on the call that opens the feature. With FromLevel 20, level 19 gives false, level
    // 20 gives true, and a further call at level 21 gives false again because it is already open.
    if (m_IsActivated || m_Progress.GetLevel() < Config().FromLevel)
        return false;
    m_IsActivated = true;
    return true;
}

ShareLinkAutoDisplaySystem::ShareLinkAutoDisplaySystem(IShareLinkAutoDisplayService& service,
    LiveOps::Tools::ILiveOpsServiceTools& services, LiveOps::Tools::ILiveOpsSystemTools& systems, IPopupManager& popups)
    : m_Service(service),
      m_Services(services),
      m_Systems(systems),
      m_Popups(popups),
      m_Resources(ShareLinkConstants::LiveOpsId, true, std::numeric_limits<std::int64_t>::max(),
          {ShareLinkConstants::LobbyIcon, ShareLinkConstants::PopupName})
{
}

void ShareLinkAutoDisplaySystem::Init()
{
    m_Systems.ViewsSystem().RegisterParticipant(*this);
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(*this);
    // HasResourcesDownloaded asks by the live operation's id, the same id that m_Resources was
    // built with; the icon and the popup are both listed there.
    m_Services.ResourcesService().PreloadResources(m_Resources);
}

bool ShareLinkAutoDisplaySystem::HasResourcesDownloaded() const
{
    return m_Services.ResourcesService().IsResourcesDownloaded(ShareLinkConstants::LiveOpsId);
}

bool ShareLinkAutoDisplaySystem::CanBeDisplayed(const std::string& displayPlace) const
{
    return CanDisplayMainPopup() && m_Service.CanDisplayInPlace(displayPlace);
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> ShareLinkAutoDisplaySystem::Display(std::string displayPlace)
{
    co_await DisplayMainPopup(displayPlace);
    co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{
        .LiveOpsId = ShareLinkConstants::LiveOpsId, .Displayed = true, .TerminateQueue = false};
}

Task<> ShareLinkAutoDisplaySystem::DisplayMainPopup(std::string place)
{
    if (!HasResourcesDownloaded())
        co_return;
    const PopupPtr popup = m_Popups.ShowPopup(ShareLinkConstants::PopupName, ShowParams::Silent(PopupLayers::Game));
    // Set before the event and the wait, so that both a listener and a click inside the popup find
    // the place.
    m_CurrentPlace = place;
    PopupOpened.SafeInvoke(place);
    // The popup is captured by value, so the condition has its own pointer for as long as the wait
    // lasts.
    co_await Wait::Until([popup] { return popup->IsDisposed(); });
    m_CurrentPlace.clear();
}

bool ShareLinkAutoDisplaySystem::CanDisplayView(const std::string& graphics) const
{
    // The icon asks for the activation and the resources but not for the automatic display
    // settings, so it can show where the popup never opens by itself.
    return graphics == ShareLinkConstants::LobbyIconPlaceName && m_Service.IsActivated() && HasResourcesDownloaded();
}

int ShareLinkAutoDisplaySystem::GetViewPosition(const std::string& graphics) const
{
    return graphics == ShareLinkConstants::LobbyIconPlaceName ? m_Service.LobbyIconPosition() : 0;
}

int ShareLinkAutoDisplaySystem::GetViewPriority(const std::string& graphics) const
{
    return graphics == ShareLinkConstants::LobbyIconPlaceName ? m_Service.LobbyIconPriority() : 0;
}

void ShareLinkAnalyticsService::Init()
{
    // Only the place is filled in here; the popup's name stays at the record's default.
    m_System.PopupOpened.Subscribe(this,
        [this](const std::string& place) { m_Analytics.Send(ShareLinkPopupOpenedAction{.PopupGamePlace = place}); });
    m_System.OnShareLinkClicked.Subscribe(this, [this](const std::string& popup, const std::string& place) {
        m_Analytics.Send(ShareLinkClickAction{.PopupName = popup, .PopupGamePlace = place});
    });
}

} // namespace Features::ShareLink
