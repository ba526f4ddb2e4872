/*
 * Connects the collection to scenes, downloads, rewards and popups. Init() starts the scene's
 * download and the preloading of the next unfinished pictures, listens for collected rewards and
 * registers the views of the star currency. If the service reports a picture still waiting for
 * completion, Init() forces it with its reward and holds the win popup back until the navigation
 * loader is gone. The rewards caught by the listener are what ShowWinPopup() displays.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionSystem.h"

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;
using namespace Kestrel::Platform::PopupManager;
using namespace Kestrel::Platform::Navigator;

void PaperCutApplicationCollectionSystem::Init()
{
    m_ButtonsAvailable = true;
    namespace Downloading = Kestrel::Template::Features::Downloading;
    m_Downloads.Download(Downloading::DownloadingServiceScheme(
        ScenePath, Downloading::DownloadingServiceConstants::ContentTypes::AssetBundle));
    // Not awaited, so Init() doesn't wait for the pictures. Until a download has ended,
    // IsAppliqueResourcesPreloaded() answers false for its key.
    PreloadApplications();

    // Subscribed ahead of the forced completion below, so that rewards collected during that call
    // reach m_SavedRewards. Without them ShowWinPopup() would show nothing.
    m_Rewards.OnRewardsCollected.Subscribe(
        this, [this](const std::string& reason, const RewardsCollectionResult& result, const Json&) {
            if (reason == RewardReason)
                m_SavedRewards = result.CollectedRewards;
        });
    using enum RewardSystemResourceType;
    m_RewardViews[Icon].RegisterResource(CurrencyName, CurrencyRewardResourcePath);
    m_RewardViews[Container].RegisterResource(CurrencyName, CurrencyRewardContainerResourcePath);
    m_RewardViews[Container].RegisterResource(CurrencyName, CurrencyRewardPlusContainerResourcePath, "Plus");
    m_RewardViews[Trail].RegisterResource(CurrencyName, CurrencyRewardContainerResourceTrailPath);

    if (m_Collection.ShouldCompleteCurrentApplication()) {
        m_Collection.ForceCompleteCurrentApplication(true);
        m_Navigator.OnNavigationProgressUpdated.Subscribe(
            &m_ForcedCompletion, [this](const INavigateState&, NavigateProgress progress) {
                if (progress != NavigateProgress::NavigationLoaderCompleted)
                    return;
                m_Navigator.OnNavigationProgressUpdated.Unsubscribe(&m_ForcedCompletion);
                ShowWinPopup();
            });
    }
}

std::vector<std::string> PaperCutApplicationCollectionSystem::ApplicationsToPreload() const
{
    const auto pictures = m_Collection.GetAllPaperApplications();
    // Starts as the size of the whole list, which sets no limit once the collection is passed.
    std::size_t count = pictures.size();
    if (!m_Collection.AllApplicationsPassed()) {
        // A player close to the end of a picture needs more of them ready. With targets 2, 2, 2
        // and progress 2, 2, 1 one zone is left, so three unfinished pictures are taken; with two
        // or more zones left, two are.
        const auto snapshot = m_Collection.GetCurrentPaperApplicationStateInfo();
        const auto left = std::ranges::count_if(snapshot.PiecesNames, [&](const std::string& zone) {
            return snapshot.ProgressCurrent.GetOr(zone) < snapshot.ProgressTarget.GetOr(zone);
        });
        count = left < 2 ? 3 : 2;
    }
    const auto history = m_User.GetHistory();
    std::vector<std::string> keys;
    for (const auto& item : pictures) {
        if (keys.size() >= count)
            break;
        // An entry that isn't marked completed still counts as unfinished and is preloaded.
        const auto* entry = history.TryGet(item.Name);
        if (entry && entry->Completed)
            continue;
        keys.push_back(item.ResourcePath);
    }
    return keys;
}

Task<> PaperCutApplicationCollectionSystem::PreloadApplications()
{
    const auto keys = ApplicationsToPreload();
    m_Preloaded.clear();
    // Loaded one after another in the collection's order, so the earliest unfinished picture is
    // ready first. A failure is stored as false and doesn't stop the rest.
    for (const std::string& key : keys) {
        const bool preloaded = co_await m_Content.Download(key);
        m_Preloaded.insert_or_assign(key, preloaded);
    }
}

void PaperCutApplicationCollectionSystem::OpenApplicationsScene()
{
    m_Lobby.SetLeaveDestination(LobbyLeaveDestination);
    m_Navigator.Navigate(SceneName);
}

void PaperCutApplicationCollectionSystem::OpenLobbyScene()
{
    // The reason travels as a navigation parameter. The tutorial reads it and so doesn't take this
    // return for an entry from the preloader.
    m_Navigator.Navigate(Lobby::LobbyConstants::Navigation::Name,
        {{Lobby::LobbyConstants::EnterToLobbyReasonParam, Lobby::EnterToLobbyReason::AfterPaperCutApplication}});
}

PopupPtr PaperCutApplicationCollectionSystem::ShowWinPopup()
{
    // Callers have to expect a null popup when no rewards were caught.
    if (m_SavedRewards.empty())
        return nullptr;
    return m_Popups.ShowPopup(RewardPopup, ShowParams::Silent(PopupLayers::Game, {{"rewards", m_SavedRewards}}));
}

} // namespace Features::PaperCutApplicationCollection
