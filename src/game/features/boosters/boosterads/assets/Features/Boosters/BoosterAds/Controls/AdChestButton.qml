import QtQuick
import Wayfarer

// The board's way to the chests.
Item {
    id: root

    required property Item overlay
    readonly property real lean: 190

    width: 160
    height: 160

    BoosterAdsUseButton {
        button: chest
        advertisingButton: advertising
        advertisingButtonContainer: adState
        notAvailable: lock
        freeLabel: free
        alreadyEarned: earned
        alreadyEarnedHint: earnedHint
        notAvailableAds: noAd
        notAvailableAdsHint: noAdHint
        noConnection: offline
        noConnectionHint: offlineHint
        closeHintButton: catcher
        hintTemplate: Component { BoosterLevelHint { lean: root.lean } }
    }

    Pressable {
        id: chest
        objectName: "adChest"
        anchors.fill: parent

        Icon {
            anchors.centerIn: parent
            name: earned.visible ? "ChestPurpleOpen" : "ChestPurple"
            size: 160
            grey: lock.visible || earned.visible
        }
        Icon { id: lock; objectName: "lock"; x: 96; y: -10; name: "Lock"; size: 76; visible: false }
        Icon { id: earned; objectName: "earned"; x: 96; y: -6; name: "Check"; size: 72; visible: false }
        Badge { id: free; anchors.horizontalCenter: parent.horizontalCenter; y: 122; size: 52; text: Texts.boosterAdsFree; tone: Theme.green; visible: false }

        Item {
            id: adState
            x: 98
            y: -10
            visible: false

            Item {
                ButtonBehaviour {}
                AdvertisingButton {
                    id: advertising
                    adPlace: "ads_game_collect"
                    manualStart: true
                    showPlaceOnClick: false
                    inactiveButtonObject: noAd
                    noWiFiObject: offline
                }
            }

            Icon { name: "PlayAd"; size: 76; visible: !noAd.visible && !offline.visible }
            Item {
                visible: !offline.visible
                Icon { id: noAd; name: "Hourglass"; size: 72; visible: false }
            }
            Badge { id: offline; icon: "Wifi"; tone: Theme.grey; visible: false }
        }
    }

    BoosterBubble { id: earnedHint; lean: root.lean; text: Texts.boosterAdsEarned }
    BoosterBubble { id: noAdHint; lean: root.lean; text: Texts.boosterAdsNotReady }
    BoosterBubble { id: offlineHint; lean: root.lean; text: Texts.boosterAdsOffline }
    BoosterHintCatcher { id: catcher; parent: root.overlay }
}
