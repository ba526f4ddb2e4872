/*
 * Declares the system that leads the player between the lobby and the collection scene and keeps
 * what the screens need to know in between. Init() comes first: it enables the upgrade buttons,
 * starts the preloading and subscribes to collected rewards. The map of preloaded pictures is
 * filled as downloads end and is read by the tutorial, which won't start before the first picture
 * is there. The popup, in turn, depends on the rewards saved by the subscription.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationContent.h"
#include "game/features/shell/lobby/ILobbyService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::PaperCutApplicationCollection {

class PaperCutApplicationCollectionSystem final : public IPaperCutApplicationCollectionSystem, public Owner {
public:
    PaperCutApplicationCollectionSystem(Kestrel::Platform::PopupManager::IPopupManager& popups,
        IRewardsService& rewards, IRewardsSystem& rewardViews, Kestrel::Platform::Navigator::INavigator& navigator,
        IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionUserService& user,
        Kestrel::Template::Features::Downloading::IDownloadingService& downloads, PaperCutApplicationContent& content,
        Lobby::ILobbyService& lobby)
        : m_Popups(popups),
          m_Rewards(rewards),
          m_RewardViews(rewardViews),
          m_Navigator(navigator),
          m_Collection(collection),
          m_User(user),
          m_Downloads(downloads),
          m_Content(content),
          m_Lobby(lobby)
    {
    }

    // The system just stores this flag for the views. Whoever turns it off has to turn it on
    // again, as Init() is the one place here that does so.
    bool IsApplicationUpgradeButtonsAvailable() const override { return m_ButtonsAvailable; }
    void SetApplicationUpgradeButtonsAvailable(bool available) override { m_ButtonsAvailable = available; }

    void Init() override;
    void OpenApplicationsScene() override;
    void OpenLobbyScene() override;
    Kestrel::Platform::PopupManager::PopupPtr ShowWinPopup() override;
    // Keyed by the picture's ResourcePath, not its name. A key that was not requested, is still
    // loading or has failed gives false alike.
    bool IsAppliqueResourcesPreloaded(const std::string& resourcesPath) const override
    {
        return m_Preloaded.GetOr(resourcesPath, false);
    }

private:
    Task<> PreloadApplications();
    // Gives resource paths in the collection's order, without the completed pictures.
    std::vector<std::string> ApplicationsToPreload() const;

    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    IRewardsService& m_Rewards;
    IRewardsSystem& m_RewardViews;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    IPaperCutApplicationCollectionService& m_Collection;
    IPaperCutApplicationCollectionUserService& m_User;
    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloads;
    PaperCutApplicationContent& m_Content;
    Lobby::ILobbyService& m_Lobby;
    bool m_ButtonsAvailable = false;
    // The rewards of the latest collection made for RewardReason; each such collection replaces
    // the list whole.
    RewardsList m_SavedRewards;
    // Cleared at the start of a preloading and then filled key by key.
    OrderedMap<std::string, bool> m_Preloaded;
    // A subscription key of its own for the one-time popup after a forced completion, apart from
    // those made under this.
    Owner m_ForcedCompletion;
};

} // namespace Features::PaperCutApplicationCollection
