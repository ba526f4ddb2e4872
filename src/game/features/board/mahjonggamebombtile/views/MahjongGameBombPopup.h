/*
 * Declares the popup that offers to defuse the bombs for coins or leads the player through the
 * costs of giving up. It is both a popup component and an interruption popup: the public getters
 * describe the current state, such as page, message and price, to whoever listens to its events.
 * The private methods change that state: Next turns pages, DisarmBombs pays, CloseAndExit gives
 * up. The page index drives the first of these and is also what StageNum returns.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/board/mahjonggamebombtile/IBombPopupSystem.h"
#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopup.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupTilesCountParticipant.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionLvlPassPercentageView.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupHintsView.h"
#include "game/features/levelend/mahjonggamerestartpopup/IMahjongGameRestartPopupSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Features::MahjongGameBombTile {

/// After an explosion: defuses the free bombs for coins, or walks through what giving up would cost.
class MahjongGameBombPopup : public Kestrel::Platform::PopupManager::PopupComponent,
                             public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopup {
    Q_OBJECT
    FIELD(std::vector<Ref<Button>>, nextButtons, m_NextButtons)
    FIELD(Ref<Button>, disarmButton, m_DisarmButton)
    FIELD(Ref<TextLabel>, disarmPrice, m_DisarmPrice)
    OPTIONAL_FIELD(std::string, disarmPriceFormat, m_DisarmPriceFormat, "{0}")
    FIELD(Ref<MahjongGameInterruptionPopup::MahjongGameInterruptionLvlPassPercentageView>, lvlPassPercentage,
        m_LvlPassPercentage)
    FIELD(Ref<MahjongGameInterruptionPopup::MahjongGameInterruptionPopupHintsView>, hintsView, m_HintsView)

public:
    using Participants = std::vector<MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant*>;

    // Has to run before OnStart, which reads the price, the tile count and the participants.
    void Construct(IBombPopupService& service, IBombPopupSystem& system, ShopPopup::IShopPopupSystem& shop,
        MahjongGameRestartPopup::IMahjongGameRestartPopupSystem& restart,
        MahjongGameInterruptionPopup::IMahjongGameInterruptionService& interruptions,
        MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupTilesCountParticipant& tilesCount,
        Participants participants, UserProgress::IUserProgressService& progress,
        Kestrel::Template::Advertising::IAdvertisingService& advertising);

    std::string GameMode() const override;
    // The user's level as text, which ties the continue count to that level.
    std::string UniqId() const override { return ToText(m_Progress->GetLevel()); }
    std::string Reason() const override;
    // Measured once in OnStart; 0 before that.
    int ProgressLvl() const override { return m_FieldCompletionPercent; }
    // Page 0 is the opening, 1 and 2 are hints. It is -1 before OnStart and grows beyond 2 when
    // the pages have run out.
    int StageNum() const override { return m_IterationIndex; }
    std::string CurrentMsg() const override { return m_HintsView->CurrentMsg(); }
    // Asked of the service at each call.
    std::optional<int> ContinuePrice() const override { return m_Service->DisarmPrice(); }
    // This popup has no way to continue by watching an ad.
    std::optional<bool> ContinueByAds() const override { return std::nullopt; }

private:
    void OnStart() override;
    // Does nothing once the player has decided.
    void Next();
    // Closes the popup only if the payment succeeds; otherwise the shop opens on top.
    void DisarmBombs();
    // Does nothing while the shop opened from here still exists, so a tap can arrive here more
    // than once.
    void CloseAndExit();

    // The services are set by Construct from references and not owned.
    IBombPopupService* m_Service = nullptr;
    IBombPopupSystem* m_System = nullptr;
    ShopPopup::IShopPopupSystem* m_Shop = nullptr;
    MahjongGameRestartPopup::IMahjongGameRestartPopupSystem* m_Restart = nullptr;
    MahjongGameInterruptionPopup::IMahjongGameInterruptionService* m_Interruptions = nullptr;
    MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupTilesCountParticipant* m_TilesCount = nullptr;
    // Raw pointers that aren't owned; OnStart calls each one without a null check.
    Participants m_Participants;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    Kestrel::Template::Advertising::IAdvertisingService* m_Advertising = nullptr;

    int m_FieldCompletionPercent = 0;
    // Starts before the first page, because OnStart opens page 0 through the same Next that serves
    // the taps.
    int m_IterationIndex = -1;
    // The shop opened by the last failed payment; null if there was none. It is kept to tell
    // whether that shop is still there.
    Kestrel::Platform::PopupManager::PopupPtr m_ShopPopup;
    /// The player has paid or given up; further taps do nothing.
    bool m_IsDecided = false;
};

} // namespace Features::MahjongGameBombTile
