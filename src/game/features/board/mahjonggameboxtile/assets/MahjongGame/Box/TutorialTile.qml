import QtQuick
import Wayfarer

// Where the first level with a box has it.
TutorialTileSpot { tile: ({Layer: 0, Position: {x: 9, y: 15}}) }
