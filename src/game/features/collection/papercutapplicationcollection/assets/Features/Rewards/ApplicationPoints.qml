import QtQuick
import Wayfarer

RewardIcon { currency: "ApplicationPoints"; name: "Star" }
