/*
 * Declares the link between remote configuration and the payment catalogue. The loader supplies
 * products on request, and the updater, once Init has subscribed it, passes a fresh loader to the
 * payment database at each change.
 */
#pragma once

#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Kestrel::Template::Features::Payments {

class PaymentDatabaseConfigLoader final : public Platform::Payments::IPaymentDatabaseLoader {
public:
    // Also named in the error message that is logged when the catalogue cannot be read at startup.
    static constexpr auto ConstPaymentsConfigKey = "Payments";

    explicit PaymentDatabaseConfigLoader(Configs::IConfigService& configService) : m_ConfigService(configService) {}

    Platform::Payments::PaymentDatabaseLoaderResult Load() override;

private:
    // Nothing is cached, so each Load asks the service again and sees its current data. The
    // service must outlive the loader.
    Configs::IConfigService& m_ConfigService;
};

class IPaymentServiceConfigAutoUpdater {
public:
    virtual ~IPaymentServiceConfigAutoUpdater() = default;

    virtual void Init() = 0;
};

/// Replaces the catalogue whenever the remote configuration changes.
class PaymentServiceConfigAutoUpdater final : public IPaymentServiceConfigAutoUpdater, public Owner {
public:
    PaymentServiceConfigAutoUpdater(
        Logger logger, Configs::IConfigService& configService, Platform::Payments::IPaymentService& paymentService);

    void Init() override;

private:
    void Update();

    Logger m_Logger;
    Configs::IConfigService& m_ConfigService;
    Platform::Payments::IPaymentService& m_PaymentService;
};

} // namespace Kestrel::Template::Features::Payments
