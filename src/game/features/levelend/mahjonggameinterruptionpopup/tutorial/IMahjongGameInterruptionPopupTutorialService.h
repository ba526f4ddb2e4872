#pragma once

#include <string>

namespace Features::MahjongGameInterruptionPopup {

namespace MahjongGameInterruptionPopupTutorialConstants {
inline constexpr char HandTutorId[] = "FirstLoseHand";
inline constexpr char ContinueTutorId[] = "FirstLoseContinue";
inline constexpr char FirstLoseHandTutorialKeyword[] = "[FirstLoseHand]";
inline constexpr char FirstLoseContinueTutorialKeyword[] = "[FirstLoseContinue]";
inline constexpr char MinTutorVersion[] = "2.4.0";
} // namespace MahjongGameInterruptionPopupTutorialConstants

/// Makes the keywords of the first full hand's two tutorials hold.
class IMahjongGameInterruptionPopupTutorialService {
public:
    virtual ~IMahjongGameInterruptionPopupTutorialService() = default;

    virtual bool IsTutorialPassed(const std::string& tutorId) const = 0;
    /// Also makes the next revive free.
    virtual void SetCanShowTutorialHand() = 0;
    virtual void SetCanNotShowTutorialHand() = 0;
    virtual void SetCanShowTutorialContinue() = 0;
    virtual void SetCanNotShowTutorialContinue() = 0;
    /// Passes both for a player who installed the game before it had them.
    virtual void CheckAvailability() = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
