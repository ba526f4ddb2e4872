import QtQuick
import Wayfarer

GoldBagReward { picture: "GoldDominoesChest/BagSmall" }
