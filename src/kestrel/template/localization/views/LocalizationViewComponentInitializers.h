#pragma once

#include "kestrel/platform/localization/views/LocalizationViewComponentBase.h"

namespace Kestrel::Template::Features::Localization {

/// Does what a view without an initializer does by itself, but insists on the service.
class CommonLocalizationViewComponentInitializer
    : public Platform::Localization::LocalizationViewComponentInitializerBase {
    Q_OBJECT

public:
    void Construct(Platform::Localization::ILocalizationService& localizationService);
};

/// For the start screen, which is up before the localisation: keeps its view hidden until the service is ready.
class PreloaderLocalizationViewComponentInitializer
    : public Platform::Localization::LocalizationViewComponentInitializerBase {
    Q_OBJECT

private:
    void OnCreate() override;
    Task<> ShowWhenReady(Ref<Platform::Localization::LocalizationViewComponentBase> view);
};

} // namespace Kestrel::Template::Features::Localization
