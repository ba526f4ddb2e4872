/*
 * Fetches the sprite for the id asynchronously, puts it into the Picture, and gives up its
 * handlers on destruction.
 */
#include "kestrel/platform/localization/views/LocalizationImageView.h"

#include "engine/scene/pictures/Picture.h"

namespace Kestrel::Platform::Localization {

REGISTER_QML_TYPE(LocalizationImageView)

Task<> LocalizationImageView::UpdateViewAsync()
{
    const auto picture = LocalizedComponent().Get<Picture>();
    if (!CanUpdate(picture))
        co_return;

    const auto sprite = co_await Service()->GetSprite(LocalizationId());
    // Without a sprite the view stays invalid, so the base class tries again when another asset is
    // added.
    SetValid(sprite.has_value());
    if (picture)
        picture->SetSource(sprite.value_or(""));
}

void LocalizationImageView::OnDestroy()
{
    if (!Service())
        return;

    Service()->RemoveSpriteHandlersUsing(LocalizationId());
    if (m_UnloadOnDestroy)
        Service()->ReleaseSpriteHandler(LocalizationId());
}

} // namespace Kestrel::Platform::Localization
