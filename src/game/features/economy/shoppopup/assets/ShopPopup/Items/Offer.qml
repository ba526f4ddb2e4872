import QtQuick
import Wayfarer

// As tall as what a live operation puts into it.
ShopEntry {
    id: root
    height: holder.childrenRect.height

    ShopPopupItemOfferView { viewName: "Offer"; contentHolder: root.content; viewsContainer: offers; offerHolder: holder }

    Item {
        id: holder
        width: parent.width

        LiveOpsViewsContainer { id: offers; positions: [holder] }
    }
}
