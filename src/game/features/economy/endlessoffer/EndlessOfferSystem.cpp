/*
 * Connects the endless offer's service to the lobby: it registers the offer with the views and
 * automatic display systems, has its graphics preloaded, and builds the icon and the popup on
 * request. Each display path first passes the same gate, HasResourcesDownloaded, which stays false
 * until Init has announced the resources. The service decides whether, where and when the offer
 * may show, while this code only combines its answers. The init command at the end binds the
 * classes and starts the service and the system.
 */
#include "game/features/economy/endlessoffer/EndlessOfferSystem.h"

#include "game/features/economy/endlessoffer/EndlessOfferConstants.h"
#include "game/features/economy/endlessoffer/EndlessOfferService.h"
#include "game/features/economy/endlessoffer/views/EndlessOfferViews.h"
#include "game/ui/ScreenPopup.h"

namespace Features::EndlessOffer {

using namespace EndlessOfferConstants;
using namespace Kestrel::Template::Features::LiveOps;
using Kestrel::Platform::PopupManager::ShowParams;

namespace {

constexpr auto LobbyNavigation = "GameLobby";

// The icon and the popup are both given view data that carries just the offer's id. The popup
// looks it up under MainPopupParam, and its InitAsync throws when it is absent.
Views::LiveOpsViewDataPtr MakeViewData()
{
    return std::make_shared<Views::LiveOpsSimpleViewData>(Views::LiveOpsViewDataItems{
        std::make_shared<Views::LiveOpsSimpleDataItemWithId>(EndlessOfferConstants::LiveOpsId)});
}

} // namespace

EndlessOfferSystem::EndlessOfferSystem(IEndlessOfferService& service, Tools::ILiveOpsSystemTools& systems,
    Tools::ILiveOpsServiceTools& services, Kestrel::Platform::PopupManager::IPopupManager& popups,
    Kestrel::Platform::Navigator::INavigator& navigator, IRewardsSystem& rewards, Logger logger)
    : m_Service(service),
      m_Systems(systems),
      m_Services(services),
      m_Popups(popups),
      m_Navigator(navigator),
      m_Rewards(rewards),
      m_Logger(std::move(logger))
{
}

// Registration comes before the early return, so an offer without graphics is still a known
// participant; it then answers no to each display question because its resources were never
// announced.
void EndlessOfferSystem::Init()
{
    m_Systems.ViewsSystem().RegisterParticipant(*this);
    // The cast names the base explicitly, as this class is a participant of two different systems.
    m_Systems.AutomaticDisplaySystem().RegisterParticipant(
        static_cast<AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    auto& containers = m_Rewards[RewardSystemResourceType::Container];
    // The names must equal the reward types in the products config, and the variant must be the
    // one the position views pass when they create a container. The four boosters share one
    // container graphic.
    for (const char* booster : {"Magnet", "Undo", "EightCell", "Shuffle"})
        containers.RegisterResource(booster, Currency::BoostersContainer, Currency::Variant);
    containers.RegisterResource("InfinityLives", Currency::InfinityLivesContainer, Currency::Variant);
    containers.RegisterResource("Coins", Currency::CoinsContainer, Currency::Variant);
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource("Coins", Currency::CoinsIcon, Currency::Variant);

    // Without its settings there is nothing to show, and nothing to announce.
    const EndlessOfferGraphics graphics = m_Service.Graphics();
    // Both names are needed: Main is the popup and Lobby the icon, so one without the other counts
    // as no graphics at all.
    if (graphics.Main.empty() || graphics.Lobby.empty())
        return;
    // Lists the icon, the popup and each reward graphic registered above. A graphic added there
    // belongs here too, or HasResourcesDownloaded could report true without it.
    m_Services.ResourcesService().PreloadResources(Resources::Helpers::LiveOpsSimpleResourcesProvider(
        EndlessOfferConstants::LiveOpsId, true, std::numeric_limits<std::int64_t>::max(),
        {graphics.Lobby, graphics.Main, Currency::CoinsContainer, Currency::BoostersContainer,
            Currency::InfinityLivesContainer, Currency::CoinsIcon}));
    m_ResourcesAnnounced = true;
}

std::string EndlessOfferSystem::LiveOpsId() const
{
    return EndlessOfferConstants::LiveOpsId;
}

bool EndlessOfferSystem::HasResourcesDownloaded() const
{
    // The flag is tested first, so the resources service is asked only about an id that Init has
    // handed to it.
    return m_ResourcesAnnounced
        && m_Services.ResourcesService().IsResourcesDownloaded(EndlessOfferConstants::LiveOpsId);
}

bool EndlessOfferSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    // The place and the timer matter for automatic display; CanDisplayMainPopup leaves both out,
    // so a caller that needs them has to ask separately.
    return CanDisplayMainPopup() && m_Service.CanDisplayInPlace(displayPlace) && !m_Service.IsTimerOver();
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> EndlessOfferSystem::Display(std::string displayPlace)
{
    co_await DisplayMainPopup(displayPlace);
    co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{
        .LiveOpsId = EndlessOfferConstants::LiveOpsId, .Displayed = true};
}

bool EndlessOfferSystem::CanDisplayMainPopup() const
{
    return m_Service.IsActivated() && m_Service.HasWindow() && HasResourcesDownloaded();
}

Task<> EndlessOfferSystem::DisplayMainPopup(std::string place)
{
    // Checked again because callers can come here without asking CanDisplayMainPopup; they then
    // get a finished task and no popup.
    if (!HasResourcesDownloaded() || !m_Service.HasWindow())
        return {};
    // The popup is the lobby's; one that can't show ends as disposed.
    return Game::UI::ShowScreenPopup(&m_Popups, &m_Navigator, LobbyNavigation, m_Service.Graphics().Main,
        ShowParams::Silent(Kestrel::Platform::PopupManager::PopupLayers::Game,
            {{GamePlaceParam, place}, {MainPopupParam, MakeViewData()}}));
}

bool EndlessOfferSystem::CanDisplayView(const std::string& graphics) const
{
    // Here graphics is the name of a place, not of a resource; a place other than the lobby icon's
    // is refused, and the two getters below answer 0 for it.
    return graphics == LobbyIconPlaceName && !m_Service.IsTimerOver() && m_Service.IsActivated()
        && m_Service.HasWindow() && HasResourcesDownloaded();
}

int EndlessOfferSystem::GetViewPosition(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Service.LobbyIconPosition() : 0;
}

int EndlessOfferSystem::GetViewPriority(const std::string& graphics) const
{
    return graphics == LobbyIconPlaceName ? m_Service.LobbyIconPriority() : 0;
}

Task<Ref<Views::ILiveOpsView>> EndlessOfferSystem::DisplayView(std::string graphics, SceneObject parent)
{
    if (!HasResourcesDownloaded())
        co_return nullptr;
    // The prefab comes from the settings; the graphics argument only reaches the error log.
    const SceneObject object = co_await InstantiateAsync(m_Service.Graphics().Lobby, parent);
    if (!object)
        co_return nullptr;
    const Ref<EndlessOfferIconView> icon = object.Get<EndlessOfferIconView>();
    if (!icon) {
        // Without the component nobody would own the spawned object, and it would stay under
        // parent, so it is destroyed before null is returned.
        object.Destroy();
        m_Logger.Error("Couldn't find EndlessOfferIconView component on the spawned object. Graphics = {0}", graphics);
        co_return nullptr;
    }
    // Awaited so that the caller receives an icon whose badge is already filled.
    co_await icon->InitAsync(MakeViewData());
    co_return icon;
}

void EndlessOfferInitCommand::BindDependencies()
{
    BindLogger<EndlessOfferService, EndlessOfferSystem>(LoggerChannel);
    // The storage is loaded once, during binding, and only EndlessOfferService can be given it;
    // the key model below has no such limit.
    Bind<IEndlessOfferServiceStorage>()
        .FromInstance(EndlessOfferServiceStorage::LoadModel())
        .WhenInjectedInto<EndlessOfferService>();
    Bind<CurrencyEndlessKeyUserModel>().FromInstance(CurrencyEndlessKeyUserModel::LoadModel());
    Bind<IEndlessOfferService>().To<EndlessOfferService>();
    Bind<IEndlessOfferSystem>().To<EndlessOfferSystem>();
}

Task<> EndlessOfferInitCommand::InitServices()
{
    Resolve<IEndlessOfferService>().Init();
    return {};
}

Task<> EndlessOfferInitCommand::InitSystems()
{
    // The service has to be initialised before this, since the system's Init asks it for the
    // graphics and announces nothing when they are empty.
    Resolve<IEndlessOfferSystem>().Init();
    return {};
}

} // namespace Features::EndlessOffer
