/*
 * Separates the service from the source of the locale values, so that a platform without them can
 * be given a provider that returns empty strings. The service keeps a reference to its provider,
 * which therefore has to outlive it.
 */
#pragma once

#include "engine/core/Core.h"
#include "kestrel/template/devicelocale/IDeviceLocaleService.h"

namespace Kestrel::Template::Features::DeviceLocale {

class IDeviceLocaleServiceDataProvider {
public:
    virtual ~IDeviceLocaleServiceDataProvider() = default;

    /// Every locale value in one line.
    virtual std::string GetAllMetrics() const = 0;
    virtual std::string GetRegion() const = 0;
};

// Keeps no values: each call reads the current locale again.
class PreciseLocaleDataProvider final : public IDeviceLocaleServiceDataProvider {
public:
    std::string GetAllMetrics() const override;
    std::string GetRegion() const override;
};

/// For a platform that has no locale values.
class EmptyDeviceLocaleServiceDataProvider final : public IDeviceLocaleServiceDataProvider {
public:
    std::string GetAllMetrics() const override { return {}; }
    std::string GetRegion() const override { return {}; }
};

class DeviceLocaleService final : public IDeviceLocaleService {
public:
    DeviceLocaleService(Logger logger, IDeviceLocaleServiceDataProvider& dataProvider)
        : m_Logger(std::move(logger)), m_DataProvider(dataProvider)
    {
    }

    std::string GetDeviceRegion() override;

private:
    Logger m_Logger;
    IDeviceLocaleServiceDataProvider& m_DataProvider;
    // Belongs to the object, so a second service would log the values once more.
    bool m_HasLoggedMetrics = false;
};

} // namespace Kestrel::Template::Features::DeviceLocale
