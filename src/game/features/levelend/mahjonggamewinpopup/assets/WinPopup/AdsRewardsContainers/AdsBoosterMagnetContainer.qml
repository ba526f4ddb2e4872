import QtQuick
import Wayfarer

WinOfferItem { type: "Magnet" }
