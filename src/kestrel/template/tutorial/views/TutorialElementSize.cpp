/*
 * Scales elements along with their location: one component gives the ratio of its actual to its
 * designed size, and the other multiplies an element's size by it.
 */
#include "kestrel/template/tutorial/views/TutorialElementSize.h"

namespace Kestrel::Template::Features::Tutorial {

REGISTER_QML_TYPE(TutorialElementDesignedSize)
REGISTER_QML_TYPE(TutorialElementSizeAdjuster)

QSizeF TutorialElementDesignedSize::ModificationValue() const
{
    // A width or height of zero or less also counts as empty, so the division below never meets a
    // zero.
    if (m_DesignedSize.isEmpty())
        return {1, 1};
    return {ActualSize().width() / m_DesignedSize.width(), ActualSize().height() / m_DesignedSize.height()};
}

void TutorialElementSizeAdjuster::AdjustSize(QSizeF modificationValue)
{
    const QSizeF size = Object().Size();
    Object().SetSize({size.width() * modificationValue.width(), size.height() * modificationValue.height()});
}

} // namespace Kestrel::Template::Features::Tutorial
