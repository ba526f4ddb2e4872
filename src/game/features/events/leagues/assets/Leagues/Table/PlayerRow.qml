import QtQuick
import Wayfarer

LeaguesRow {
    id: row
    objectName: "leaguesPlayerRow"
    isPlayer: true
    zoneName: member.zone
    LeaguesMembersPlayerItem { id: member; place: row.place; score: row.score; nameText: row.nameText; avatar: row.avatar; avatarBackground: row.avatarBackground; firstPlaceRewardBox: row.firstPlaceRewardBox; rewardBox: row.rewardBox; rewardButton: row.rewardButton; animator: row.animator; animateTypeChange: true }
}
