#pragma once

#include "engine/scene/Component.h"

#include <QSizeF>

namespace Kestrel::Template::UI {

enum class FitterType {
    FillParent, ///< Covers the parent.
    FitParent, ///< Fits inside it.
};

/// Scales its object to its parent.
class UiContentScaleSizeFitter : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(FitterType, fitterType, m_FitterType, FitterType::FillParent)
    /// At this scale the object is left as it is.
    OPTIONAL_FIELD(float, sizeMult, m_SizeMult, 0)

    void OnStart() override { OnUpdate(); }

protected:
    void OnUpdate() override;
};

/// Scales its object to its parent within limits; beyond the upper one the object grows instead.
class UiContentScaleSizeFitterWithConstraints : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(FitterType, fitterType, m_FitterType, FitterType::FillParent)
    OPTIONAL_FIELD(bool, useConstraints, m_UseConstraints, false)
    OPTIONAL_FIELD(float, minScaleConstraint, m_MinScaleConstraint, 0)
    FIELD(float, maxScaleConstraint, m_MaxScaleConstraint)
    /// The size that the object was designed for.
    FIELD(QSizeF, sizeDelta, m_SizeDelta)
    OPTIONAL_FIELD(float, sizeMult, m_SizeMult, 0)

    void OnStart() override { OnUpdate(); }

protected:
    void OnUpdate() override;
};

} // namespace Kestrel::Template::UI
