/*
 * Declares the link between the service's events and the loader object. The service is held by
 * reference and must outlive this class.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/platform/payments/IPaymentSystem.h"
#include "kestrel/platform/payments/PaymentSettings.h"

namespace Kestrel::Platform::Payments {

class PaymentSystem final : public IPaymentSystem, public Owner {
public:
    PaymentSystem(IPaymentSystemSettings settings, IPaymentService& service);

    Task<> Init() override;

private:
    using Notice = void (IPaymentSystemPurchaseLoader::*)();

    Task<> CreateLoader();
    void SetLoaderShown(bool isShown, Notice notice) const;

    IPaymentSystemSettings m_Settings;
    IPaymentService& m_Service;
    // Empty until CreateLoader succeeds, and for good if no loader is configured or none loads.
    SceneObject m_Loader;
};

} // namespace Kestrel::Platform::Payments
