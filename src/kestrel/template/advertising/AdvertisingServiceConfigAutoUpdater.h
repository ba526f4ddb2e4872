#pragma once

#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Kestrel::Template::Advertising {

/// Null when "AdsConfig" is absent or damaged.
std::shared_ptr<const AdvertisingConfigModel> ReadAdvertisingConfig(const Configs::IConfigService& configService);

/// Hands every update of the remote configuration to the service, whether "AdsConfig" has changed or not.
class IAdvertisingServiceConfigAutoUpdater {
public:
    virtual ~IAdvertisingServiceConfigAutoUpdater() = default;

    virtual void Init() = 0;
};

class AdvertisingServiceConfigAutoUpdater final : public Owner, public IAdvertisingServiceConfigAutoUpdater {
public:
    AdvertisingServiceConfigAutoUpdater(
        Logger logger, Configs::IConfigService& configService, IAdvertisingService& advertisingService);

    void Init() override;

private:
    Logger m_Logger;
    Configs::IConfigService& m_ConfigService;
    IAdvertisingService& m_AdvertisingService;
};

} // namespace Kestrel::Template::Advertising
