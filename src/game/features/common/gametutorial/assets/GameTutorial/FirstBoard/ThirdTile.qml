import QtQuick
import Wayfarer

TutorialTileSpot { tile: ({Layer: 0, Position: {x: 5, y: 8}}) }
