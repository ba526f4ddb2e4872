import QtQuick
import Wayfarer

BombFace { body: "Red"; bombType: "RedBombTile" }
