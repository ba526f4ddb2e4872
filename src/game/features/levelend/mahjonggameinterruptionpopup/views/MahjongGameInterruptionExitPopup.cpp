/*
 * Both ways out of the popup are wired here: playing on closes it and then raises OnPlayOnClicked,
 * while paging past the last hint reaches CloseAndExit through the base's Next.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionExitPopup.h"

#include "engine/scene/Button.h"

namespace Features::MahjongGameInterruptionPopup {

REGISTER_QML_TYPE(MahjongGameInterruptionExitPopup)
REGISTER_QML_TYPE(MahjongGameInterruptionPopupButton)

void MahjongGameInterruptionExitPopup::OnStart()
{
    PlayOpening("QuitShow");
    // Moves the page index from -1 to 0, the main page.
    Next();
}

void MahjongGameInterruptionExitPopup::CloseClick()
{
    if (HasChosen())
        return;
    Close(true);
    OnPlayOnClicked.SafeInvoke();
}

void MahjongGameInterruptionExitPopup::CloseAndExit()
{
    GiveUp(MahjongGameInterruptionPopupConstants::Ads::RoundComplSettingsExit, false);
}

void MahjongGameInterruptionPopupButton::OnCreate()
{
    Object().Require<Button>()->OnClick.Subscribe(this, &MahjongGameInterruptionPopupButton::ShowPopup);
}

} // namespace Features::MahjongGameInterruptionPopup
