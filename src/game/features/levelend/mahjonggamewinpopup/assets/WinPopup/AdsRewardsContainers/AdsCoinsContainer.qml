import QtQuick
import Wayfarer

// The offer writes the amount itself.
WinOfferItem { type: "Coins"; showsAmount: false }
