/*
 * Ties loading and unloading of the asset to the component's creation and destruction, each of
 * which a flag can switch off.
 */
#include "kestrel/platform/localization/views/LocalizationAssetLoadComponent.h"

namespace Kestrel::Platform::Localization {

REGISTER_QML_TYPE(LocalizationAssetLoadComponent)

void LocalizationAssetLoadComponent::OnCreate()
{
    if (m_LoadOnAwake)
        LoadLocalizationAsset();
}

void LocalizationAssetLoadComponent::OnDestroy()
{
    if (m_UnloadOnDestroy)
        UnloadLocalizationAsset();
}

} // namespace Kestrel::Platform::Localization
