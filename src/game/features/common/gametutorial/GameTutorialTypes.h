/*
 * Defines the vocabulary that tutorial assets, screens and the tutorial code share: events that
 * can end a stage, places where an element can be put, objects that can take part in a stage, and
 * the address of one tile. The values carry no logic of their own; assets, conditions and triggers
 * hold them, and the processors compare them for equality.
 */
#pragma once

#include "engine/core/Core.h"
#include "engine/core/Vector.h"

// Tutorial assets may name these by number, so new members go at the end.
namespace Features::GameTutorial {

// Numbers follow the order from 0, so 3 in an asset's m_FinishEvents reads as MapCompleted. A
// member inserted in the middle would silently turn it into another event.
enum class GameTutorialEvents {
    WinPopupOpened,
    WinPopupNextClicked,
    // Keeps number 2 taken; without it MapCompleted would slide from 3 to 2, and the later ones
    // with it.
    WinPopupLobbyClicked, ///< Obsolete.
    MapCompleted,
    LobbyPaperCutApplicationClicked,
    LobbyPaperCutBuyButtonClicked,
    LobbyPaperCutColorButtonClicked,
    LobbyPaperCutApplyColorButtonClicked,
    LobbyHomeClicked,
    LobbyNextLevelClicked,
    WinStreakDisplayed,
    LobbyDailyWeeklyClicked,
    DailyWeeklyPlayButtonClicked,
    DailyWeeklyPopupFinishedShowing,
    LeagueButtonClicked,
    LeaguesNextLevelClicked,
    ProfileCreationContinueButtonClicked,
    ProfileEditingButtonClicked,
    LeagueRewardPopupOpened,
    LeagueRewardPopupClosed,
    ProfileSaveClicked,
    TugMatchPlayButtonClicked,
    InterruptPopupContinueButtonClicked,
    BoosterButtonClicked,
    AppliqueBackButtonClicked,
};

// Says where a decoration goes. It is numbered apart from the participants: WinPopupNextButton is
// 2 here and 1 there, so a number can't be carried from one enum to the other.
enum class GameTutorialLocationTypes {
    General,
    GeneralFullscreen,
    WinPopupNextButton,
    WinPopupLobbyButton,
    LobbyPaperCutCurrency,
    LobbyPaperCutProgress,
    AppliquePaperCutBuyButton,
    AppliquePaperCutColorButtons,
    AppliquePaperCutApplyColorButton,
    AppliqueBackButton,
    LobbyHomeButton,
    LobbyPaperCutApplicationButton,
    LobbyNextLevelButton,
    FieldGoldProgress,
    WinStreakFirst,
    WinStreakThird,
    WinStreakFifth,
    DailyWeeklyButton,
    DailyWeeklyPlayButton,
    CoinsRushFirst,
    CoinsRushSecond,
    CoinsRushThird,
    InitialTutorialArrowPivot,
    GardenClubButton,
    LeaguesLevelButton,
    CreationPopupContainer,
    ProfilePopupContainer,
    LeagueProgressBar,
    CurrentLeague,
    LeagueParticipants,
    LeagueBoxes,
    LeagueGarden,
    LeaguePointsFlyAnimation,
    TugMatchProgress,
    TugMatchHint,
    TugMatchChest,
    TugMatchPlayButton,
    FirstLoseTutorialArrowPivot,
    FirstLoseTutorialContinueButtonPivot,
    MagnetBooster,
    ShuffleBooster,
    UndoBooster,
    EightCellBooster,
    ProfileAvatars,
    ProfileThemesTab,
    ProfileThemes,
    ProfileSaveButton,
};

// Says which object a stage works with. GameZone is what a participant asset gets when it gives no
// id.
enum class GameTutorialParticipantTypes {
    GameZone,
    WinPopupNextButton,
    WinPopupLobbyButton,
    LobbyPaperCutApplicationButton,
    LobbyPaperCutCurrency,
    LobbyPaperCutProgress,
    AppliquePaperCutBuyButton,
    AppliquePaperCutColorButtons,
    AppliqueBackButton,
    AppliquePaperCutApplyColorButton,
    LobbyHomeButton,
    LobbyNextLevelButton,
    FieldGoldProgress,
    WinStreakThird,
    WinStreakFifth,
    DailyWeeklyButton,
    DailyWeeklyPlayButton,
    CoinsRushFirst,
    CoinsRushSecond,
    CoinsRushThird,
    GardenClubButton,
    LeaguesLevelButton,
    CreationPopupContainer,
    ProfilePopupContainer,
    LeagueGarden,
    LeaguePointsFlyAnimation,
    TugMatchFirst,
    TugMatchSecond,
    TugMatchThird,
    GameHand,
    BoosterMagnet,
    BoosterShuffle,
    BoosterUndo,
    BoosterEightCell,
    ProfileFacebookConnectObject,
    ProfileAvatars,
    ProfileThemesTab,
    ProfileThemes,
    ProfileSaveButton,
};

/// Names a tile of the board.
struct GameTutorialDominoPosition {
    int Layer = 0;
    Vector2Int Position;

    // Compares layer and position together; the click processor relies on it to find the tile in
    // its list.
    bool operator==(const GameTutorialDominoPosition&) const = default;
    RECORD(Layer, Position)
};

namespace GameTutorialSignals {

struct LobbyManualScrollState {
    bool Enabled = false;
};

} // namespace GameTutorialSignals
} // namespace Features::GameTutorial
