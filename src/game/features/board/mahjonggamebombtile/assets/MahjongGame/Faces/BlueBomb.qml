import QtQuick
import Wayfarer

BombFace { body: "Blue"; bombType: "BlueBombTile" }
