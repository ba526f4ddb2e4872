import QtQuick
import Wayfarer

Trail { colors: [Theme.gold.top, Theme.white] }
