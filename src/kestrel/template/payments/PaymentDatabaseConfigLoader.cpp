/*
 * Reads the product catalogue from the configuration service and reloads it when the configuration
 * changes.
 */
#include "kestrel/template/payments/PaymentDatabaseConfigLoader.h"

namespace Kestrel::Template::Features::Payments {

using namespace Platform::Payments;

PaymentDatabaseLoaderResult PaymentDatabaseConfigLoader::Load()
{
    // When the service yields no value, the result is an empty catalogue and not an error.
    return m_ConfigService.GetDataAndConvert<PaymentDatabaseLoaderResult>(ConstPaymentsConfigKey)
        .value_or(PaymentDatabaseLoaderResult());
}

PaymentServiceConfigAutoUpdater::PaymentServiceConfigAutoUpdater(
    Logger logger, Configs::IConfigService& configService, IPaymentService& paymentService)
    : m_Logger(std::move(logger)), m_ConfigService(configService), m_PaymentService(paymentService)
{
}

void PaymentServiceConfigAutoUpdater::Init()
{
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, &PaymentServiceConfigAutoUpdater::Update);
}

void PaymentServiceConfigAutoUpdater::Update()
{
    m_Logger.Information("Config will be updated");
    // The loader lives only for this call, so the database must not keep a reference to it.
    PaymentDatabaseConfigLoader loader(m_ConfigService);
    // The database is refreshed before the service, so that the service's own update works from
    // the new products.
    m_PaymentService.Database().UpdateConfigs(loader);
    m_PaymentService.UpdateConfigs();
}

} // namespace Kestrel::Template::Features::Payments
