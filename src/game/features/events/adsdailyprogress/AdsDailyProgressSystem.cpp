/*
 * Puts the event on screen, as a lobby icon and as a popup that can open by itself. Init registers
 * this object with the views system and the automatic display system and starts preloading the
 * assets; the checks and display methods below are what those systems can then call. Icon and
 * popup share one resource set under EventViewId, and neither is shown before it has been
 * downloaded. Progress and settings are asked of the service at the moment of the call, so no copy
 * of them is kept here.
 */
#include "game/features/events/adsdailyprogress/AdsDailyProgressSystem.h"

#include "game/features/events/adsdailyprogress/AdsDailyProgressConstants.h"
#include "game/features/events/adsdailyprogress/views/AdsDailyProgressIconView.h"
#include "game/ui/ScreenPopup.h"

namespace Features::AdsDailyProgress {

using namespace AdsDailyProgressConstants;
using namespace Kestrel::Template::Features::LiveOps;
using namespace Kestrel::Platform::PopupManager;

AdsDailyProgressSystem::AdsDailyProgressSystem(IAdsDailyProgressService& service, Tools::ILiveOpsServiceTools& services,
    Tools::ILiveOpsSystemTools& systems, IPopupManager& popups, Kestrel::Platform::Navigator::INavigator& navigator,
    IRewardsSystem& rewards, Logger logger)
    : m_Service(service),
      m_Services(services),
      m_Systems(systems),
      m_Popups(popups),
      m_Navigator(navigator),
      m_Rewards(rewards),
      m_Logger(std::move(logger))
{
}

void AdsDailyProgressSystem::Init()
{
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource(SmallCoinsIcon, Assets::SmallCoins);
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource(BigCoinsIcon, Assets::BigCoins);
    m_Systems.ViewsSystem().RegisterParticipant(*this);
    // Two of the bases are participants, so the cast names the one this system is meant to get.
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(
        static_cast<ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    // The id must match the one HasResourcesDownloaded asks for, or the icon and the popup would
    // stay hidden.
    m_Services.ResourcesService().PreloadResources(Resources::Helpers::LiveOpsSimpleResourcesProvider(
        EventViewId, true, std::numeric_limits<std::int64_t>::max(), {Assets::Icon, Assets::Popup}));
}

std::string AdsDailyProgressSystem::LiveOpsId() const
{
    return EventViewId;
}

bool AdsDailyProgressSystem::HasResourcesDownloaded() const
{
    return m_Services.ResourcesService().IsResourcesDownloaded(EventViewId);
}

// Claimed chests do not hide the icon, unlike the popup: the icon view turns on its shadow
// instead.
bool AdsDailyProgressSystem::CanDisplayView(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName && m_Service.IsActivated() && HasResourcesDownloaded();
}

int AdsDailyProgressSystem::GetViewPosition(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Service.LobbyIconPosition() : 0;
}

int AdsDailyProgressSystem::GetViewPriority(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Service.LobbyIconPriority() : 0;
}

// The strings are taken by value because a coroutine may resume after the caller's own string is
// gone; graphics is still read after the first await.
Task<Ref<Views::ILiveOpsView>> AdsDailyProgressSystem::DisplayView(std::string graphics, SceneObject parent)
{
    if (!HasResourcesDownloaded())
        co_return nullptr;
    const SceneObject object = co_await InstantiateAsync(Assets::Icon, parent);
    if (!object)
        co_return nullptr;
    const Ref<AdsDailyProgressIconView> icon = object.Get<AdsDailyProgressIconView>();
    if (!icon) {
        object.Destroy();
        m_Logger.Error(
            "Couldn't find AdsDailyProgressIconView component on the spawned object. Graphics = {0}", graphics);
        co_return nullptr;
    }
    // This await ends although the icon's countdown loops for ever, since InitAsync starts that
    // loop without awaiting it.
    co_await icon->InitAsync(std::make_shared<Views::LiveOpsSimpleViewData>(
        Views::LiveOpsViewDataItems{std::make_shared<Views::LiveOpsSimpleDataItemWithId>(EventViewId)}));
    co_return icon;
}

bool AdsDailyProgressSystem::CanDisplayMainPopup() const
{
    return m_Service.IsActivated() && !m_Service.IsAllChestClaimed() && HasResourcesDownloaded();
}

// Checks the resources alone; activation and claimed chests are left to CanDisplayMainPopup, to be
// asked beforehand.
Task<> AdsDailyProgressSystem::DisplayMainPopup(std::string place)
{
    if (!HasResourcesDownloaded())
        return {};
    // The popup is the lobby's.
    return Game::UI::ShowScreenPopup(&m_Popups, &m_Navigator, LobbyNavigation, Assets::Popup,
        ShowParams::Silent(PopupLayers::Game, {{DisplayPlaceKey, place}}));
}

bool AdsDailyProgressSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    // Kept in a local because the service returns a new vector at each call: iterators taken from
    // two calls would belong to different vectors.
    const auto places = m_Service.AutoOpenPlaces();
    return CanDisplayMainPopup() && std::ranges::find(places, displayPlace) != places.end();
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> AdsDailyProgressSystem::Display(std::string displayPlace)
{
    co_await DisplayMainPopup(displayPlace);
    co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{.LiveOpsId = EventViewId, .Displayed = true};
}

} // namespace Features::AdsDailyProgress
