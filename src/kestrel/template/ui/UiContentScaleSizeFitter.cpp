/*
 * Each update scales an object by the ratio of its parent's size to its own, the smaller of the
 * two axes for FitParent and the larger for FillParent. Both fitters share that ratio, and the
 * second one limits it.
 */
#include "kestrel/template/ui/UiContentScaleSizeFitter.h"

#include <QQuickItem>

namespace Kestrel::Template::UI {

REGISTER_QML_TYPE(UiContentScaleSizeFitter)
REGISTER_QML_TYPE(UiContentScaleSizeFitterWithConstraints)

namespace {

/// Nothing when the object is to be left alone.
std::optional<double> ScaleToParent(const QQuickItem& item, QSizeF size, FitterType type, float sizeMult)
{
    const QSizeF parent = item.parentItem() ? item.parentItem()->size() : QSizeF();
    // No parent counts as an empty one, and zero never reaches the divisions.
    if (parent.isEmpty() || size.isEmpty())
        return std::nullopt;
    const double across = parent.width() / size.width();
    const double down = parent.height() / size.height();
    const double scale = type == FitterType::FitParent ? std::min(across, down) : std::max(across, down);
    if (std::abs(scale - sizeMult) < 0.001)
        return std::nullopt;
    return scale;
}

} // namespace

void UiContentScaleSizeFitter::OnUpdate()
{
    if (const auto scale = ScaleToParent(*Item(), Object().Size(), m_FitterType, m_SizeMult))
        Item()->setScale(*scale);
}

void UiContentScaleSizeFitterWithConstraints::OnUpdate()
{
    const auto scale = ScaleToParent(*Item(), m_SizeDelta, m_FitterType, m_SizeMult);
    if (!scale)
        return;
    // The ratio came from m_SizeDelta, not the current size, so this growth does not feed into the
    // next update. Scale 2 over a maximum of 1.5 turns 540 into 540 * 1.5 = 810.
    Object().SetSize(m_SizeDelta * (1 + std::max(*scale - m_MaxScaleConstraint, 0.0)));
    // The maximum is applied last, so it wins over a larger minimum.
    const double constrained = std::min<double>(std::max<double>(*scale, m_MinScaleConstraint), m_MaxScaleConstraint);
    Item()->setScale(m_UseConstraints ? constrained : *scale);
}

} // namespace Kestrel::Template::UI
