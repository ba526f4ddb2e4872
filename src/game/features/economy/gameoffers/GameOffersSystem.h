/*
 * Declares the system that offers a deal block to the win popup, and the command that binds it
 * under both of its interfaces. The system keeps no state of its own and asks its two services
 * anew at each request.
 */
#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"

namespace Features::GameOffers {

// Has no calls of its own; it is a type to bind and resolve the system by.
class IGameOffersSystem {
public:
    virtual ~IGameOffersSystem() = default;
};

/// Adds the block of a deal to a win, when a live operation has one for the win popup whose cooldown has run out.
class GameOffersSystem final : public IGameOffersSystem,
                               public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant {
public:
    // Both services are kept as references, so they have to outlive the system.
    GameOffersSystem(Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystem& viewsSystem,
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplayService& automaticDisplay)
        : m_ViewsSystem(viewsSystem), m_AutomaticDisplay(automaticDisplay)
    {
    }

    // A default model stands for no block.
    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;

private:
    Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystem& m_ViewsSystem;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplayService& m_AutomaticDisplay;
};

class GameOffersInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::GameOffers
