import QtQuick
import Wayfarer

Drawing {
    function elements() {
        return box(0, 3, width, height - 3, 24, "#dfa560")
            + box(0, 0, width, height - 3, 24, "#55300f")
            + box(0, 8, width, height - 11, 24, "#784820")
    }
}
