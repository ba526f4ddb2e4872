/*
 * Connects the game's events to the rating popup, and the popup's events to analytics. A won level
 * or a finished collection entry makes the system ask the service, and a true answer sets
 * m_ShouldShowPopup. The automatic display then asks CanBeDisplayed and calls Display, which
 * clears the flag and waits for the popup to close. The init command at the end binds the classes
 * and starts them.
 */
#include "game/features/player/rateus/RateUsPopupSystem.h"

namespace Features::RateUs {

using namespace Kestrel::Platform::PopupManager;
namespace Downloading = Kestrel::Template::Features::Downloading;

void RateUsPopupSystem::Init()
{
    m_Levels.OnWinLevel.Subscribe(this, [this](const auto&) {
        // The progress still holds the level just won.
        if (m_ResourcesDownloaded && m_Service.CanShowRateUs(RateUsPopupTriggerType::Levels, m_Progress.GetLevel()))
            m_ShouldShowPopup = true;
    });
    m_Collection.OnApplicationCompleted.Subscribe(this, [this](const auto&) {
        // The size of the history is the trigger number, so Applique points count finished
        // entries.
        const auto finished = static_cast<int>(m_CollectionState.GetHistory().size());
        // The download flag is tested first: until the bundle is there the service is not asked,
        // and so holds no trigger.
        if (m_ResourcesDownloaded && m_Service.CanShowRateUs(RateUsPopupTriggerType::Applique, finished))
            m_ShouldShowPopup = true;
    });
    m_Display.RegisterParticipant(*this);
    m_Reinitialization.AddParticipant(*this);
    // Not awaited, so Init returns without waiting for the download.
    DownloadBundle();
}

Task<> RateUsPopupSystem::DownloadBundle()
{
    const auto result = co_await m_Downloads.Download({Downloading::DownloadingServiceScheme(
        RateUsPopupConstants::PopupName, Downloading::DownloadingServiceConstants::ContentTypes::AssetBundle)});
    m_ResourcesDownloaded = result.Succeeded();
}

bool RateUsPopupSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    return m_ShouldShowPopup && m_Service.GetAutomaticDisplayConfig().HasPlace(displayPlace);
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> RateUsPopupSystem::Display(std::string)
{
    bool shown = false;
    // Cleared before the wait, so a second call while the popup is open shows nothing, and a
    // trigger that arrives meanwhile is kept for later.
    if (std::exchange(m_ShouldShowPopup, false)) {
        const PopupPtr popup =
            m_Popups.ShowPopup(RateUsPopupConstants::PopupName, ShowParams::Silent(PopupLayers::Game));
        // The lambda holds its own copy of the pointer, and the result goes back only once the
        // popup is disposed.
        co_await Wait::Until([popup] { return popup->IsDisposed(); });
        shown = true;
    }
    co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{
        .LiveOpsId = RateUsPopupConstants::FeatureName, .Displayed = shown, .TerminateQueue = false};
}

void RateUsPopupAnalytics::Init()
{
    m_Service.DisplayAmountChanged.Subscribe(this, [this](int count) {
        // Kept so that the click that follows is sent with the same number as this opening.
        m_DisplayCount = count;
        m_Analytics.Send(RateUsPopupOpenedAction{.PopupOpenNum = count});
    });
    m_Service.RateActionApplied.Subscribe(this, [this](RateUsPopupActionType action, int stars) {
        // Indexed by the action's value, in the order of RateUsPopupActionType: Support is 2 and
        // is sent as "TellUs".
        static constexpr std::string_view Names[] = {"Later", "Rate", "TellUs"};
        m_Analytics.Send(RateUsButtonClickAction{.PopupOpenNum = m_DisplayCount,
            .RateusStars = stars,
            .ButtonName = std::string(Names[static_cast<int>(action)])});
    });
}

void RateUsPopupInitCommand::BindDependencies()
{
    BindUserModel<RateUsPopupService, RateUsPopupServiceStorage>();
    Bind<IRateUsPopupService>().To<RateUsPopupService>();
    Bind<IRateUsPopupSystem>().To<RateUsPopupSystem>();
    Bind<IRateUsPopupAnalytics>().To<RateUsPopupAnalytics>();
}

Task<> RateUsPopupInitCommand::InitServices()
{
    // This only registers the service for reinitialization; triggers start to arrive with the
    // system's Init.
    Resolve<IRateUsPopupService>().Init();
    return {};
}

Task<> RateUsPopupInitCommand::InitSystems()
{
    Resolve<IRateUsPopupSystem>().Init();
    Resolve<IRateUsPopupAnalytics>().Init();
    return {};
}

} // namespace Features::RateUs
