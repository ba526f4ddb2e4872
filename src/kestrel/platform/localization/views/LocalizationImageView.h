#pragma once

#include "kestrel/platform/localization/views/LocalizationViewComponentBase.h"

namespace Kestrel::Platform::Localization {

/// Fills a Picture with the current language's version of it.
class LocalizationImageView : public LocalizationViewComponentBase {
    Q_OBJECT
    OPTIONAL_FIELD(bool, unloadOnDestroy, m_UnloadOnDestroy, true)

public:
    void UpdateView() override { UpdateViewAsync(); }

private:
    Task<> UpdateViewAsync();
    void OnDestroy() override;
};

} // namespace Kestrel::Platform::Localization
