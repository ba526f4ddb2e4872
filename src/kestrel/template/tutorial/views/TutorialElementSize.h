#pragma once

#include "engine/scene/Component.h"

#include <QSizeF>

namespace Kestrel::Template::Features::Tutorial {

/// On a location: the size that its elements were drawn for.
class TutorialElementDesignedSize : public Component {
    Q_OBJECT
    FIELD(QSizeF, designedSize, m_DesignedSize)

public:
    QSizeF DesignedSize() const { return m_DesignedSize; }
    QSizeF ActualSize() const { return Object().Size(); }
    /// The actual size over the designed one, for each axis.
    QSizeF ModificationValue() const;
};

/// On an element that grows and shrinks with its location.
class TutorialElementSizeAdjuster : public Component {
    Q_OBJECT

public:
    void AdjustSize(QSizeF modificationValue);
};

} // namespace Kestrel::Template::Features::Tutorial
