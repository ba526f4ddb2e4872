import QtQuick
import Wayfarer

WinOfferItem { type: "Shuffle" }
