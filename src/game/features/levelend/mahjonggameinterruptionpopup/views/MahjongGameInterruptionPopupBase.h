/*
 * Holds the state and services common to the interruption popups, and answers the questions about
 * mode, level, page and message that do not depend on why the popup appeared. Derived classes
 * supply the reason, the terms of continuing and the way out. Their OnStart calls PlayOpening and
 * then Next, so Construct and InitAsync must have run by then.
 */
#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopup.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionLvlPassPercentageView.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupHintsView.h"
#include "game/features/levelend/mahjonggamerestartpopup/IMahjongGameRestartPopupSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Features::MahjongGameInterruptionPopup {

/// What the hand-overflow and exit popups share: a main page, then a page for each hint, then the way out.
class MahjongGameInterruptionPopupBase : public Kestrel::Platform::PopupManager::PopupComponent,
                                         public Kestrel::Platform::PopupManager::IPopupViewInitComponent,
                                         public IMahjongGameInterruptionPopup {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<MahjongGameInterruptionLvlPassPercentageView>, lvlPassPercentage, m_LvlPassPercentage)
    FIELD(Ref<MahjongGameInterruptionPopupHintsView>, hintsView, m_HintsView)

public:
    // Only addresses are kept, so the services must outlive the popup.
    void Construct(IMahjongGameInterruptionPopupSystem& popupSystem,
        MahjongGameRestartPopup::IMahjongGameRestartPopupSystem& restartSystem,
        UserProgress::IUserProgressService& progress, Kestrel::Template::Advertising::IAdvertisingService& advertising);

    // Has nothing to wait for; it is a task only to fit the interface.
    Task<> InitAsync(ParamMap showParams) override;
    /// The give-up button.
    Q_INVOKABLE void Next();

    std::string GameMode() const override { return MahjongGameInterruptionPopupConstants::Info::GameModeClassic; }
    // The current level as text, read on each call. Together with the mode and the reason it is
    // the key for prices and continue counts.
    std::string UniqId() const override { return ToText(m_Progress->GetLevel()); }
    // A percentage of the field, not a level number.
    int ProgressLvl() const override { return m_FieldCompletionPercent; }
    // 0 is the main page, 1 and 2 are hint pages, and 3 means that the exit was requested.
    int StageNum() const override { return m_IterationIndex; }
    std::string CurrentMsg() const override { return m_HintsView->CurrentMsg(); }

protected:
    // Needs the data from InitAsync, because it also draws the percentage.
    void PlayOpening(std::string_view trigger);
    /// After the last page.
    virtual void CloseAndExit() = 0;
    // Overrides must call this one, which sets m_IsClosed and reports to the popup system.
    virtual void Close(bool closedWithContinue);
    // Closes as not continued, then shows the advertising place, then starts the restart flow.
    void GiveUp(const std::string& adPlace, bool showTryAgain);
    /// The player has chosen, and further presses are ignored.
    virtual bool HasChosen() const { return m_IsClosed; }

private:
    IMahjongGameInterruptionPopupSystem* m_PopupSystem = nullptr;
    MahjongGameRestartPopup::IMahjongGameRestartPopupSystem* m_RestartSystem = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    Kestrel::Template::Advertising::IAdvertisingService* m_Advertising = nullptr;
    int m_FieldCompletionPercent = 0;
    // Starts one below the main page, as Next increments before it looks.
    int m_IterationIndex = -1;
    bool m_IsClosed = false;
};

} // namespace Features::MahjongGameInterruptionPopup
