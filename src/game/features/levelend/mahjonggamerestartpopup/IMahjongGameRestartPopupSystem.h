#pragma once

namespace Features::MahjongGameRestartPopup {

namespace MahjongGameRestartPopupConstants {
inline constexpr char PopupKey[] = "MahjongGameRestartPopup/RestartPopup";
inline constexpr char AutomaticDisplayPlace[] = "BeforeTryAgain";
} // namespace MahjongGameRestartPopupConstants

/// What follows when the player gives a level up.
class IMahjongGameRestartPopupSystem {
public:
    virtual ~IMahjongGameRestartPopupSystem() = default;

    /// Offers a new attempt when `showTryAgain` is set and a life is left; otherwise leads to the lobby.
    virtual void RunRestartFlow(bool showTryAgain) = 0;
    virtual void NavigateToLobbyWithNoLivesReaction() = 0;
};

} // namespace Features::MahjongGameRestartPopup
