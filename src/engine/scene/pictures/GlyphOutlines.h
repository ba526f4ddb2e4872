#pragma once

#include <QPainterPath>
#include <QRawFont>

namespace Engine {

/// The outline of a glyph of the font at its size, as Qt's font engine draws it, kept for the labels that draw it
/// again.
QPainterPath GlyphOutline(const QRawFont& font, quint32 glyph);

} // namespace Engine
