import QtQuick
import Wayfarer

TutorialTileSpot { tile: ({Layer: 1, Position: {x: 10, y: 9}}) }
