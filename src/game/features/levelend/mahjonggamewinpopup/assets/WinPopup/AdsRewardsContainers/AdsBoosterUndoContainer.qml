import QtQuick
import Wayfarer

WinOfferItem { type: "Undo" }
