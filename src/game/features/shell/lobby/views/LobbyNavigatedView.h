/*
 * Declares the lobby's screen component, which the navigator enters and leaves as a navigated
 * view. Construct fills the service pointers that OnStart, Enter and Leave work through, so it
 * must run before them. Popups are not part of entering: they follow from a navigation event that
 * OnStart subscribes to.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/shell/lobby/ILobbyService.h"
#include "game/features/shell/lobby/views/BaseLobbyLeaveProcessor.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Features::Lobby {

class LobbyNavigatedView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    /// They run one after another, in this order.
    FIELD(std::vector<Ref<BaseLobbyLeaveProcessor>>, lobbyLeaveProcessors, m_LobbyLeaveProcessors)

public:
    using INavigator = Kestrel::Platform::Navigator::INavigator;
    using IPopupManager = Kestrel::Platform::PopupManager::IPopupManager;
    using ISoundSystem = Kestrel::Platform::SoundSystem::ISoundSystem;
    using IActivationService = Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService;
    using IAutomaticDisplaySystem =
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
    using IUserStateSystem = Kestrel::Template::UserState::IUserStateSystem;
    using ICollectionSystem = PaperCutApplicationCollection::IPaperCutApplicationCollectionSystem;

    // Only the addresses are kept, so each service must outlive this view.
    void Construct(ILobbyService& lobby, INavigator& navigator, IPopupManager& popups, ISoundSystem& sounds,
        IActivationService& activation, IAutomaticDisplaySystem& automaticDisplay, Lives::ILivesService& lives,
        IUserStateSystem& userState, ICollectionSystem& collection);

    // Finishes once the sounds are loaded and live-ops is activated, without waiting for any
    // popup.
    Task<> Enter(ParamMap navigateParams) override;
    // Lasts as long as all the leave processors together, since they don't overlap: two that take
    // 0.5 seconds each make it 1 second.
    Task<> Leave() override;
    Q_INVOKABLE void ShowAppliqueButtons() { m_Collection->OpenApplicationsScene(); }

private:
    void OnStart() override;
    // Its caller doesn't await it, so the navigation callback returns without waiting for the
    // displays to end.
    Task<> ShowDuePopups();

    ILobbyService* m_Lobby = nullptr;
    INavigator* m_Navigator = nullptr;
    IPopupManager* m_Popups = nullptr;
    ISoundSystem* m_Sounds = nullptr;
    IActivationService* m_Activation = nullptr;
    IAutomaticDisplaySystem* m_AutomaticDisplay = nullptr;
    Lives::ILivesService* m_Lives = nullptr;
    IUserStateSystem* m_UserState = nullptr;
    ICollectionSystem* m_Collection = nullptr;
    // Written by Enter and read by ShowDuePopups. Each Enter replaces the whole map, so no reason
    // is left over from an earlier visit.
    ParamMap m_NavigateParams;
};

} // namespace Features::Lobby
