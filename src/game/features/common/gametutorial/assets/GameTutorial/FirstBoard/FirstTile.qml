import QtQuick
import Wayfarer

TutorialTileSpot { tile: ({Layer: 1, Position: {x: 8, y: 9}}) }
