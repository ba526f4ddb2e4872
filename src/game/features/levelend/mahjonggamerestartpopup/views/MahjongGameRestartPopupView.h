/*
 * Restart popup's component, which shows the player's level and offers a restart or a way out.
 * Construct has to run first, since the other methods use the pointers it stores. InitAsync then
 * prepares the exit button and the text, and the click handlers, callable from QML, end the popup.
 */
#pragma once

#include "engine/scene/Button.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/levelend/mahjonggamerestartpopup/IMahjongGameRestartPopupSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

namespace Features::MahjongGameRestartPopup {

class MahjongGameRestartPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                    public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, levelText, m_LevelText)
    /// Seconds.
    FIELD(float, closeAnimationTime, m_CloseAnimationTime)
    FIELD(Ref<Button>, exitButton, m_ExitButton)

public:
    // Keeps addresses only, so the services must outlive the view; the restart system must also
    // outlast the delayed trip to the lobby.
    void Construct(IMahjongGameRestartPopupSystem& restartSystem, UserProgress::IUserProgressService& progress,
        Leagues::ILeaguesService& leagues, MahjongGame::IMahjongGameSystem& gameSystem);

    // Ignores its parameters; the level comes from the progress service.
    Task<> InitAsync(ParamMap) override;
    Q_INVOKABLE void RestartClick();
    /// Restarts too, until the leagues have opened the lobby to the player.
    Q_INVOKABLE void CloseClick();

private:
    /// False when an earlier press has closed it.
    bool TryClose();

    IMahjongGameRestartPopupSystem* m_RestartSystem = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    Leagues::ILeaguesService* m_Leagues = nullptr;
    MahjongGame::IMahjongGameSystem* m_GameSystem = nullptr;
    // Never reset, so one view instance closes once.
    bool m_IsClosed = false;
};

} // namespace Features::MahjongGameRestartPopup
