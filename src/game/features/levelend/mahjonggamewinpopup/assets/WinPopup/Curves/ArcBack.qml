import QtQuick
import Wayfarer

Item {
    BezierPath { bend: -0.45 }
}
