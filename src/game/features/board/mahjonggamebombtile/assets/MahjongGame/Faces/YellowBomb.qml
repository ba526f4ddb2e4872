import QtQuick
import Wayfarer

BombFace { body: "Yellow"; bombType: "YellowBombTile" }
