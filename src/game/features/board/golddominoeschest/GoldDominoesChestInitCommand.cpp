/*
 * Sets up the gold tile chest: it declares the click signal, binds the service, picture factory
 * and system to their interfaces, then builds the service and starts loading pictures.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestGraphicsFactory.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestService.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestSignals.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestSystem.h"

namespace Features::GoldDominoesChest {

void GoldDominoesChestInitCommand::BindDependencies()
{
    auto& signalBus = Resolve<SignalBus>();
    // Declares the signal only if it is not there yet.
    if (!signalBus.IsSignalDeclared<GoldDominoesChestSignals::GoldDominoClick>())
        signalBus.DeclareSignal<GoldDominoesChestSignals::GoldDominoClick>();

    BindLogger<GoldDominoesChestService>("GoldDominoesChest");
    Bind<IGoldDominoesChestService>().To<GoldDominoesChestService>();
    Bind<IGoldDominoesChestGraphicsFactory>().To<GoldDominoesChestGraphicsFactory>();
    // One class stands behind three interfaces, so both popups can find it as a participant.
    Bind<IGoldDominoesChestSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipant>()
        .To<GoldDominoesChestSystem>();
}

Task<> GoldDominoesChestInitCommand::InitServices()
{
    // The service starts listening as it is built.
    Resolve<IGoldDominoesChestService>();
    // Not awaited, so start-up goes on while the pictures load and GetIcon may find nothing at
    // first.
    Resolve<IGoldDominoesChestGraphicsFactory>().Init();
    return {};
}

} // namespace Features::GoldDominoesChest
