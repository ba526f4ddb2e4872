/*
 * Holds two switches that decide which tutorial keywords are handed out, and passes both tutorials
 * for players with older installs.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/MahjongGameInterruptionPopupTutorialService.h"

namespace Features::MahjongGameInterruptionPopup {

using namespace MahjongGameInterruptionPopupTutorialConstants;

void MahjongGameInterruptionPopupTutorialService::SetCanShowTutorialHand()
{
    // Withdrawing the keyword later does not take the free revive back.
    m_Interruptions.SetNextUseFree();
    m_IsCanShowTutorialHand = true;
}

void MahjongGameInterruptionPopupTutorialService::CheckAvailability()
{
    // The limit is inclusive: a player who installed exactly 2.4.0 still gets the tutorials.
    if (m_User.InstallVersionCode()
        >= Kestrel::Template::UserData::UserDataUtils::ConvertInstallVersion(MinTutorVersion))
        return;
    for (const char* id : {HandTutorId, ContinueTutorId}) {
        // A tutorial already passed is not recorded again, so the check can run at every start.
        if (!IsTutorialPassed(id))
            m_Tutorials.RecordTutorialPassed(id);
    }
}

void MahjongGameInterruptionPopupTutorialService::AddKeys(int, std::vector<std::string>& keywords)
{
    if (m_IsCanShowTutorialHand)
        keywords.emplace_back(FirstLoseHandTutorialKeyword);
    if (m_IsCanShowTutorialContinue)
        keywords.emplace_back(FirstLoseContinueTutorialKeyword);
}

} // namespace Features::MahjongGameInterruptionPopup
