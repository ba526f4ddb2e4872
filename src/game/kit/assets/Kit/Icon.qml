import QtQuick
import Wayfarer

// One of the pictures in Kit/Icons. `name` may also be any picture source ("emoji:🏆", "Lives/Jar").
Picture {
    property string name
    property real size: 96

    width: size
    height: size
    source: name === "" || /[:\/]/.test(name) ? name : "Kit/Icons/" + name
}
