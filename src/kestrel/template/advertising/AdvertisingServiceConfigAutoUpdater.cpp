/*
 * Reads the remote ad configuration and passes it to the service again whenever the config service
 * reports new data. Reading and subscribing are separate, so the first configuration can be read
 * before updates are followed.
 */
#include "kestrel/template/advertising/AdvertisingServiceConfigAutoUpdater.h"

#include "kestrel/template/advertising/AdvertisingConfigModel.h"
#include "kestrel/template/advertising/AdvertisingConstants.h"

namespace Kestrel::Template::Advertising {

// An absent value and a JSON error both end as null, but only the error is logged. Other
// exceptions pass through to the caller.
std::shared_ptr<const AdvertisingConfigModel> ReadAdvertisingConfig(const Configs::IConfigService& configService)
{
    try {
        if (auto config =
                configService.GetDataAndConvert<AdvertisingConfigModel>(AdvertisingConstants::RemoteConfigKey))
            return std::make_shared<AdvertisingConfigModel>(*std::move(config));
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel("AdvertisingService")
            .Error("Can't read \"{0}\": {1}", AdvertisingConstants::RemoteConfigKey, error);
    }
    return nullptr;
}

AdvertisingServiceConfigAutoUpdater::AdvertisingServiceConfigAutoUpdater(
    Logger logger, Configs::IConfigService& configService, IAdvertisingService& advertisingService)
    : m_Logger(std::move(logger)), m_ConfigService(configService), m_AdvertisingService(advertisingService)
{
}

void AdvertisingServiceConfigAutoUpdater::Init()
{
    // Until this subscription exists no update is forwarded. The result may be null, and it is
    // passed on as it is.
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, [this] {
        m_Logger.Information("Config will be updated");
        m_AdvertisingService.UpdateConfigs(ReadAdvertisingConfig(m_ConfigService));
    });
}

} // namespace Kestrel::Template::Advertising
