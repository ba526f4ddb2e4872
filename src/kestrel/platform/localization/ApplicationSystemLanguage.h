#pragma once

#include "kestrel/platform/localization/SystemLanguage.h"

namespace Kestrel::Platform::Localization {

class IApplicationSystemLanguage {
public:
    virtual ~IApplicationSystemLanguage() = default;

    /// The device's language; Unknown when no member fits.
    virtual SystemLanguage Language() const = 0;
};

class ApplicationSystemLanguage final : public IApplicationSystemLanguage {
public:
    SystemLanguage Language() const override;
};

} // namespace Kestrel::Platform::Localization
