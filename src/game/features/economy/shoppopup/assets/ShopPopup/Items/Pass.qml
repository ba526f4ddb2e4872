import QtQuick
import Wayfarer

ShopPack { viewName: "Pass"; tone: Theme.gold; note: Texts.shopPassNote }
