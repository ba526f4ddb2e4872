/*
 * Drives the lobby screen from entry to exit. Enter stores the navigation parameters, loads and
 * plays the sounds and activates live-ops; once the navigation loader completes, ShowDuePopups
 * uses the stored reason to choose the place for automatic displays. Leave takes the destination
 * from the lobby service and passes it to the leave processors. A request to reinitialize only
 * records a destination, which takes effect when Leave next reads it.
 */
#include "game/features/shell/lobby/views/LobbyNavigatedView.h"

#include "game/features/progress/lives/LivesConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::Lobby {

using namespace Kestrel::Platform::Navigator;
using namespace Kestrel::Platform::PopupManager;
using Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

namespace {

// A reason with no case here throws, so a new enumerator needs a display place of its own.
std::string DisplayPlaceOf(EnterToLobbyReason reason)
{
    switch (reason) {
    case EnterToLobbyReason::Preloader:
    case EnterToLobbyReason::AfterPaperCutApplication: return "EnterLobby";
    case EnterToLobbyReason::AfterVictory: return "ExitLobbyVictory";
    case EnterToLobbyReason::AfterDefeat: return "ExitLobbyDefeat";
    }
    throw ArgumentOutOfRangeException("enterReason");
}

} // namespace

REGISTER_QML_TYPE(LobbyNavigatedView)

void LobbyNavigatedView::Construct(ILobbyService& lobby, INavigator& navigator, IPopupManager& popups,
    ISoundSystem& sounds, IActivationService& activation, IAutomaticDisplaySystem& automaticDisplay,
    Lives::ILivesService& lives, IUserStateSystem& userState, ICollectionSystem& collection)
{
    m_Lobby = &lobby;
    m_Navigator = &navigator;
    m_Popups = &popups;
    m_Sounds = &sounds;
    m_Activation = &activation;
    m_AutomaticDisplay = &automaticDisplay;
    m_Lives = &lives;
    m_UserState = &userState;
    m_Collection = &collection;
}

void LobbyNavigatedView::OnStart()
{
    m_Navigator->OnNavigationProgressUpdated.Subscribe(this, [this](const INavigateState&, NavigateProgress progress) {
        if (progress == NavigateProgress::NavigationLoaderCompleted)
            ShowDuePopups();
    });
    m_UserState->NavigateToReinitializationScene.Subscribe(
        this, [this] { m_Lobby->SetLeaveDestination(LobbyConstants::ReinitializationSceneDestination); });
}

Task<> LobbyNavigatedView::Enter(ParamMap navigateParams)
{
    // Stored before the first co_await, so that ShowDuePopups finds the reason even if the loader
    // completes while the sounds are loading.
    m_NavigateParams = std::move(navigateParams);
    co_await m_Sounds->LoadSoundAsset(LobbyConstants::Sounds::LobbySoundsAsset);
    m_Sounds->InvokeEvent(LobbyConstants::Sounds::LobbyEnterEvent);
    m_Activation->Activate();
}

Task<> LobbyNavigatedView::Leave()
{
    // Read once, before the loop, so that every processor gets the same destination.
    const std::string destination = m_Lobby->GetLeaveDestinationAndFlush();
    // Each processor is awaited before the next one starts, so the leave event is invoked only
    // after the last has finished.
    for (const auto& processor : m_LobbyLeaveProcessors)
        co_await processor->ProcessLeave(destination);
    m_Sounds->InvokeEvent(LobbyConstants::Sounds::LobbyLeaveEvent);
}

Task<> LobbyNavigatedView::ShowDuePopups()
{
    // Parameters without a reason count as a start from the preloader, which makes the display
    // place "EnterLobby".
    const auto reason = m_NavigateParams.Find<EnterToLobbyReason>(LobbyConstants::EnterToLobbyReasonParam)
                            .value_or(EnterToLobbyReason::Preloader);
    const auto results = co_await m_AutomaticDisplay->AutomaticDisplay(DisplayPlaceOf(reason));
    if (results && std::ranges::none_of(*results, &LiveOpsAutomaticDisplayResult::TerminateQueue))
        co_return;

    if (reason == EnterToLobbyReason::AfterDefeat && !m_Lives->CanStartLevel())
        m_Popups->ShowPopup(Lives::LivesConstants::LivesPopup, ShowParams::On(PopupLayers::Game));
}

} // namespace Features::Lobby
