import QtQuick

Text {
    color: "#eef3fa"
    font.family: "Quicksand"
    font.bold: true
    font.pixelSize: 32
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
