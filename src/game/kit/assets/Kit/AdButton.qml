import QtQuick
import Wayfarer

// Offers something for watching an advertisement.
TextButton {
    tone: Theme.gold
    icon: "PlayAd"
}
