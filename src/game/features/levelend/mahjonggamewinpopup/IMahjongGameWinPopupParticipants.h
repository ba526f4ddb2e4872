#pragma once

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupModels.h"

/// A feature takes part in the win sequence by binding these before the win popup's own start-up command runs.
namespace Features::MahjongGameWinPopup {

class IMahjongGameWinPopupSubPopupParticipant {
public:
    using MahjongGameWinPopupSubPopupsTypes = MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes;
    using MahjongGameWinPopupSubPopupParticipantModel =
        MahjongGameWinPopup::MahjongGameWinPopupSubPopupParticipantModel;

    virtual ~IMahjongGameWinPopupSubPopupParticipant() = default;

    /// Asked once per win for each type that may still be queued. The player's level has risen already.
    virtual MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) = 0;
};

class IMahjongGameWinPopupStateListener {
public:
    virtual ~IMahjongGameWinPopupStateListener() = default;

    /// Once per popup, before the go-ahead panel is shown.
    virtual void SubPopupSequenceEnded() = 0;
};

using StateListeners = std::vector<IMahjongGameWinPopupStateListener*>;

/// The moments at which an interstitial may be shown; flags.
enum class MahjongGameWinPopupAdvertisingPlaces {
    None = 0,
    EmotionEnded = 1,
    GoToLobby = 2,
    GoToNextLevel = 4,
    AfterAllSubPopupActionEnded = 8,
    BeforeSubPopupHided = 16,
};

constexpr MahjongGameWinPopupAdvertisingPlaces operator|(
    MahjongGameWinPopupAdvertisingPlaces left, MahjongGameWinPopupAdvertisingPlaces right)
{
    return static_cast<MahjongGameWinPopupAdvertisingPlaces>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool Overlap(MahjongGameWinPopupAdvertisingPlaces left, MahjongGameWinPopupAdvertisingPlaces right)
{
    return (static_cast<int>(left) & static_cast<int>(right)) != 0;
}

/// A veto on the win popup's interstitials.
class IMahjongGameWinPopupAdvertisingCondition {
public:
    using MahjongGameWinPopupAdvertisingPlaces = MahjongGameWinPopup::MahjongGameWinPopupAdvertisingPlaces;

    virtual ~IMahjongGameWinPopupAdvertisingCondition() = default;

    /// The places it has a say in. Read once, at start-up.
    virtual MahjongGameWinPopupAdvertisingPlaces Places() const = 0;
    virtual bool TryPass(MahjongGameWinPopupAdvertisingPlaces place) = 0;
};

} // namespace Features::MahjongGameWinPopup
