import QtQuick
import Wayfarer

Item {
    id: root
    width: 980
    height: 170

    ShopPopupViewExpandElement { button: more; contentHolder: content }
    ShopPopupViewAnimationNoIdle {}

    Item {
        id: content
        width: root.width
        height: root.height

        TextButton { id: more; objectName: "moreOffers"; anchors.centerIn: parent; height: 130; tone: Theme.blue; icon: "Down"; text: Texts.shopMore }
    }
}
