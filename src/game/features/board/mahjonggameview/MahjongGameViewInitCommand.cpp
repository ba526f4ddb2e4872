/*
 * Sets up the game view: its system, its signal and its place in the navigator. The system passes
 * on the end of a level's preparation as an event and shows the notice for a level that could not
 * start. Trying again from that notice navigates to the same name that InitNavigation registers,
 * so the two must keep using one constant.
 */
#include "game/features/board/mahjonggameview/MahjongGameViewInitCommand.h"

#include "engine/core/SignalBus.h"
#include "engine/device/Network.h"
#include "game/features/board/mahjonggameview/IMahjongGameViewSystem.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MahjongGameView {
namespace {

// Lives in this unnamed namespace, so other code reaches it through the bound interface.
class MahjongGameViewSystem final : public IMahjongGameViewSystem {
public:
    MahjongGameViewSystem(Kestrel::Platform::NativePopup::INativePopupSystem& dialogs,
        Kestrel::Platform::Localization::ILocalizationService& texts,
        Kestrel::Platform::Navigator::INavigator& navigator)
        : m_Dialogs(dialogs), m_Texts(texts), m_Navigator(navigator)
    {
    }

    void FinishLevelPreparation() override { LevelPrepared.Invoke(); }

    void TellLevelUnavailable() override
    {
        // Sets the flag and tests its former value in one step, so a call made while a notice is
        // open does nothing.
        if (std::exchange(m_IsTelling, true))
            return;
        // Read once, so that the title and the text give the same reason even if the connection
        // changes in between.
        const bool isOffline = !Network::IsOnline();
        m_Dialogs.Show({.Title = m_Texts.GetText(isOffline ? "levelOfflineTitle" : "levelNotLoadedTitle"),
            .PopupText = m_Texts.GetText(isOffline ? "levelOfflineText" : "levelNotLoadedText"),
            .CenterPopupText = true,
            .ButtonsCount = 2,
            .ButtonTexts = {m_Texts.GetText("levelTryAgain"), m_Texts.GetText("levelNotNow")},
            .ButtonClickedAction = [this](int button) {
                // Cleared for either button and before navigating, so that a retry that fails as
                // well can show its notice. Button 0 is the first text, "levelTryAgain", and the
                // other one just closes the matter. The callback captures `this`, so the system
                // must still exist when the player answers.
                m_IsTelling = false;
                if (button == 0)
                    Kestrel::Platform::Navigator::NavigateWhenFree(
                        &m_Navigator, MahjongGameViewConstants::NavigationName);
            }});
    }

private:
    Kestrel::Platform::NativePopup::INativePopupSystem& m_Dialogs;
    Kestrel::Platform::Localization::ILocalizationService& m_Texts;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    // True from the moment a notice is requested until one of its buttons is clicked.
    bool m_IsTelling = false;
};

} // namespace

void MahjongGameViewInitCommand::BindDependencies()
{
    Bind<IMahjongGameViewSystem>().To<MahjongGameViewSystem>();

    auto& signalBus = Resolve<SignalBus>();
    // The signal may already be declared on the shared bus, and the check keeps this command from
    // declaring it twice.
    if (!signalBus.IsSignalDeclared<MahjongGameViewSignals::LevelPreLoading>())
        signalBus.DeclareSignal<MahjongGameViewSignals::LevelPreLoading>();
}

void MahjongGameViewInitCommand::InitNavigation(INavigator& navigator)
{
    using Kestrel::Platform::LoadType;
    // The view itself is loaded behind the game's own loader, while the step before navigation is
    // silent.
    navigator.AddConfig({
        .Name = MahjongGameViewConstants::NavigationName,
        .SceneName = MahjongGameViewConstants::SceneName,
        .PreNavigationLoadType = LoadType::Silent,
        .NavigatedViewLoadType = LoadType::WithLoader,
        .CustomLoader = MahjongGameViewConstants::GameLoader,
    });
}

} // namespace Features::MahjongGameView
