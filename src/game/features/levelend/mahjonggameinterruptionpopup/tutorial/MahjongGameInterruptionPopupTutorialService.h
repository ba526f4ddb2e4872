/*
 * Declares the service that opens and closes the way for the two tutorials. Other code flips the
 * switches, and the tutorial provider collects the matching keywords through AddKeys.
 */
#pragma once

#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/IMahjongGameInterruptionPopupTutorialService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Features::MahjongGameInterruptionPopup {

// Has two faces: one for the code that controls the tutorials, one for the provider that asks for
// keywords.
class MahjongGameInterruptionPopupTutorialService final : public IMahjongGameInterruptionPopupTutorialService,
                                                          public GameTutorial::IGameTutorialActiveTutorialKeysProvider {
public:
    MahjongGameInterruptionPopupTutorialService(IMahjongGameInterruptionService& interruptions,
        GameTutorial::Tutorial::ITutorialService& tutorials, Kestrel::Template::UserData::IUserModelData& user)
        : m_Interruptions(interruptions), m_Tutorials(tutorials), m_User(user)
    {
    }

    // Passed tutorials are remembered by the tutorial service; nothing is cached here.
    bool IsTutorialPassed(const std::string& tutorId) const override { return m_Tutorials.IsTutorialPassed(tutorId); }
    void SetCanShowTutorialHand() override;
    void SetCanNotShowTutorialHand() override { m_IsCanShowTutorialHand = false; }
    void SetCanShowTutorialContinue() override { m_IsCanShowTutorialContinue = true; }
    void SetCanNotShowTutorialContinue() override { m_IsCanShowTutorialContinue = false; }
    void CheckAvailability() override;

    // Appends to the list and leaves what is in it; the level is ignored.
    void AddKeys(int currentLevel, std::vector<std::string>& keywords) override;

private:
    IMahjongGameInterruptionService& m_Interruptions;
    GameTutorial::Tutorial::ITutorialService& m_Tutorials;
    Kestrel::Template::UserData::IUserModelData& m_User;
    // Both switches live in memory only and start off, so no keyword is given until someone asks
    // for it.
    bool m_IsCanShowTutorialHand = false;
    bool m_IsCanShowTutorialContinue = false;
};

} // namespace Features::MahjongGameInterruptionPopup
