import QtQuick
import Wayfarer

// Dark text for cream surfaces. Give it a width and it shrinks to fit; add `wrap` for paragraphs.
TextLabel {
    family: Theme.family
    size: Theme.bodyText
    minimumSize: Theme.tinyText
    color: Theme.ink
}
