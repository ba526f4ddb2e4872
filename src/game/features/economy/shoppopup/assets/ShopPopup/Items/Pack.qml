import QtQuick
import Wayfarer

ShopPack { viewName: "Pack" }
