#pragma once

#include <string>

namespace Kestrel::Template::InstallIdentification {

namespace InstallIdentificationConstants {
inline constexpr char StorageKey[] = "InstallIdentificationKey";
}

class IInstallIdentificationService {
public:
    virtual ~IInstallIdentificationService() = default;

    /// Random, and the same until the preference store is cleared.
    virtual std::string GetInstallId() const = 0;
};

} // namespace Kestrel::Template::InstallIdentification
