#pragma once

#include <cstdint>
#include <string>

namespace Features::DailyWeeklyChallenge {

/// When the challenge's tutorial is offered: always, at the first chance after a start, or once its popup is opened.
enum class DailyWeeklyChallengeTutorialAccessType : std::int32_t { Default, GameEntry, ManualEntry };

/// How a day's level can be started: free, after a rewarded ad, or again after the free play was used.
enum class DailyWeeklyChallengeLevelAccessType : std::int32_t { Play, PlayWithAd, Retry };

/// The look of a day in the main popup.
enum class DailyWeeklyChallengePopupItemState : std::int32_t { Lock, Active, Done };

/// Which button a day shows. The day uses `Start`, `StartByAd`, `Replay`, `NoConnection` and `Loading`.
enum class DailyWeeklyChallengePopupItemButtonState : std::int32_t {
    Start,
    StartByAd,
    Replay,
    NoStart,
    NoReply,
    NoConnection,
    Loading,
    StartByAdNoConnection,
    NoReplyConnection,
};

/// Why the main popup opens.
enum class DailyWeeklyChallengePopupReason : std::int32_t { Lobby, EndTimer, WinGame, Interruption };

/// The three week rewards: every day with at least one, two or three stars.
enum class DailyWeeklyChallengeWeekRewardType : std::int32_t { OneStar, TwoStars, ThreeStars };

enum class DailyWeeklyChallengeInterruptionReason : std::int32_t { TimeElapsed, HandOverflow, Exit };

enum class DailyWeeklyChallengeStarState : std::int32_t { Empty, Active, Passed };

/// The popup's analytics place for a reason.
inline std::string GetPopupGamePlace(DailyWeeklyChallengePopupReason reason)
{
    switch (reason) {
    case DailyWeeklyChallengePopupReason::Lobby: return "lobby_icon";
    case DailyWeeklyChallengePopupReason::EndTimer: return "ExitLobbyEndTimer";
    case DailyWeeklyChallengePopupReason::WinGame: return "ExitLobbyVictory";
    case DailyWeeklyChallengePopupReason::Interruption: return "ExitLobbyDefeat";
    }
    return "";
}

} // namespace Features::DailyWeeklyChallenge
