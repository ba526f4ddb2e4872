/*
 * Declares a component that has the localisation service load the asset at assetPath on creation
 * and unload it on destruction. With a flag off, that step is left to whoever calls the public
 * method.
 */
#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/localization/ILocalizationService.h"

namespace Kestrel::Platform::Localization {

/// Keeps an additional localisation asset loaded while its screen exists.
class LocalizationAssetLoadComponent : public Component {
    Q_OBJECT
    FIELD(std::string, assetPath, m_AssetPath)
    OPTIONAL_FIELD(bool, loadOnAwake, m_LoadOnAwake, true)
    OPTIONAL_FIELD(bool, unloadOnDestroy, m_UnloadOnDestroy, true)

public:
    // Must come before the first load or unload, since both go straight through this pointer.
    void Construct(ILocalizationService& localizationService) { m_LocalizationService = &localizationService; }

    void LoadLocalizationAsset() { m_LocalizationService->LoadLocalizationAsset(m_AssetPath); }
    void UnloadLocalizationAsset() { m_LocalizationService->UnloadLocalizationAsset(m_AssetPath); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    ILocalizationService* m_LocalizationService = nullptr;
};

} // namespace Kestrel::Platform::Localization
