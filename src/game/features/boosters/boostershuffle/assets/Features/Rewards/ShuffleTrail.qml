import QtQuick
import Wayfarer

Trail { colors: [Theme.green.top, Theme.white] }
