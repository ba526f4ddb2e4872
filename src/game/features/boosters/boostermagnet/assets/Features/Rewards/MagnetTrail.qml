import QtQuick
import Wayfarer

Trail { colors: [Theme.red.top, Theme.white] }
