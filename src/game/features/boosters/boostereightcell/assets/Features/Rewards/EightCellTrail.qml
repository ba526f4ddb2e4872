import QtQuick
import Wayfarer

Trail { colors: [Theme.cream.top, Theme.white] }
