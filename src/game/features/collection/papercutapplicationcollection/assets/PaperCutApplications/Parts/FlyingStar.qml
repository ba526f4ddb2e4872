import QtQuick
import Wayfarer

Icon { name: "Star"; size: 72; SoundSystemEventComponent { eventName: "PaperCutStar"; invokeOnEnable: true } }
