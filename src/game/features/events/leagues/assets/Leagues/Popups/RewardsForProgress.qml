import QtQuick
import Wayfarer

// The rewards of a garden step, in the look of its box.
LeaguesRewardsPopup { title: Texts.leaguesStepRewardsTitle; looks: ["", "ChestOpen", "ChestBlueOpen", "ChestPurpleOpen"] }
