import QtQuick
import Wayfarer

LeaguesRow {
    id: row
    objectName: "leaguesRow"
    zoneName: member.zone
    LeaguesMembersItem { id: member; place: row.place; score: row.score; nameText: row.nameText; avatar: row.avatar; avatarBackground: row.avatarBackground; firstPlaceRewardBox: row.firstPlaceRewardBox; rewardBox: row.rewardBox; rewardButton: row.rewardButton; animator: row.animator }
}
