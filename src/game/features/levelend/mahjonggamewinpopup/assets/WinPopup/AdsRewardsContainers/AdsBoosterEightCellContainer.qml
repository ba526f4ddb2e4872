import QtQuick
import Wayfarer

WinOfferItem { type: "EightCell" }
