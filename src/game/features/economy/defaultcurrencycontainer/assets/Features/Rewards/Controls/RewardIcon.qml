import QtQuick
import Wayfarer

// The icon of a reward type. It fills the place it is put in.
Icon {
    id: root

    required property string currency

    width: parent ? parent.width : size
    height: parent ? parent.height : size

    BaseRewardIconView { currencyName: root.currency }
}
