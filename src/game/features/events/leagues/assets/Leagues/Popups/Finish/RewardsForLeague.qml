import QtQuick
import Wayfarer

// The rewards of a finished league's place; variant 1 is first place's.
LeaguesRewardsPopup { title: Texts.leaguesFinishRewardsTitle; looks: ["MedalSilver", "Trophy"] }
