import QtQuick
import Wayfarer

// The development build's button that asks to delete the account, as the settings' row does.
TextButton {
    id: root
    objectName: "deleteUserTest"
    width: 250
    height: 110
    tone: Theme.red
    text: "Delete user"

    DeleteUserTestButton {}
}
