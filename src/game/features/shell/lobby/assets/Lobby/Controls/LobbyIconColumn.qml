import QtQuick
import Wayfarer

// A column of live-operations icons, each the size of the kit's LobbyIcon.
Column {
    id: root

    // The slot that the column shows.
    required property string graphics

    spacing: 18

    component Place: Item { width: 176; height: 200 }

    LiveOpsViewsContainer {
        graphics: root.graphics
        positions: [first, second, third, fourth, fifth, sixth]
        loader: Component {
            Pill {
                objectName: "iconLoader"
                x: 8
                width: 160
                height: 160

                Spinner { anchors.centerIn: parent; size: 96 }
            }
        }
    }

    Place { id: first }
    Place { id: second }
    Place { id: third }
    Place { id: fourth }
    Place { id: fifth }
    Place { id: sixth }
}
