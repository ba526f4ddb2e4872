import QtQuick
import Wayfarer

// A reward's icon alone, where the deal tells the amount itself.
Item {
    id: root
    width: 110; height: 110

    OfferRewardEmptyContainer { viewRoot: root }
}
