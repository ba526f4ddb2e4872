import QtQuick
import Wayfarer

// The made-up products that sample advertisements take turns to praise.
QtObject {
    property int number: 0
    readonly property int index: number % 3

    readonly property string title: [Texts.sampleAdHoney, Texts.sampleAdBoots, Texts.sampleAdTents][index]
    readonly property string slogan: [Texts.sampleAdHoneySlogan, Texts.sampleAdBootsSlogan, Texts.sampleAdTentsSlogan][index]
    readonly property var tone: [Theme.gold, Theme.green, Theme.purple][index]
    // The product, then two props.
    readonly property var faces: [["🍯", "🐝", "🌼"], ["🥾", "🌲", "🍄"], ["⛺", "🌙", "🔥"]][index].map(face => "emoji:" + face)
}
