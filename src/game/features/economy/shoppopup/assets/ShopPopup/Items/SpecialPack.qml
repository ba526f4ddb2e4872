import QtQuick
import Wayfarer

ShopPack { viewName: "SpecialPack"; tone: Theme.purple }
