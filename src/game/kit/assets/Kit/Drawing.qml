import QtQuick
import Wayfarer

// SVG elements in the item's own coordinates, rasterised once for each size. A drawing gives them as its function
// `elements()`, which is called only as the drawing is about to be shown.
Picture {
    function elements() { return "" }

    function box(x, y, w, h, radius, fill, opacity = 1) {
        const r = Math.max(0, Math.min(radius, w / 2, h / 2))
        return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${r}" fill="${fill}" fill-opacity="${opacity}"/>`
    }

    function gradient(name, top, bottom) {
        return `<linearGradient id="${name}" x1="0" y1="0" x2="0" y2="1">`
            + `<stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`
    }

    fit: Picture.Stretch
    drawsElements: true
    document: `<svg viewBox="0 0 ${width} ${height}">${elements()}</svg>`
}
