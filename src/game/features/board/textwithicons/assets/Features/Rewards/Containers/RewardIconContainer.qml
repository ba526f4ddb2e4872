import QtQuick
import Wayfarer

// A reward's icon without an amount, as large as a tile.
Item {
    id: root

    width: 140
    height: 140

    BaseRewardItemViewTextContainer { viewRoot: root }
}
