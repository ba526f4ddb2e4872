import QtQuick
import Wayfarer

RewardIcon { currency: "Undo"; name: "BoosterUndo" }
