#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Payments {

/// What the store adapter and its initialisation assistance read.
struct IPaymentServiceAdapterSettings {
    bool DisableInitializationAssistance = false;
    float InitializationAssistanceMaximumDelaySeconds = 10;
    float AwaitInitializationAssistanceDuringPurchaseSeconds = 5;
};

struct IPaymentServiceSettings : IPaymentServiceAdapterSettings {
    bool Enabled = true;
};

struct PaymentServiceSettings : IPaymentServiceSettings {
    RECORD(As("m_IsEnabled", Enabled), As("m_DisableInitializationAssistance", DisableInitializationAssistance),
        As("m_InitializationAssistanceMaximumDelaySeconds", InitializationAssistanceMaximumDelaySeconds),
        As("m_AwaitInitializationAssistanceDuringPurchaseSeconds", AwaitInitializationAssistanceDuringPurchaseSeconds))

    /// Throws when the settings asset is missing.
    static PaymentServiceSettings Load();
};

/// The loader is the asset at the key, or else the template.
struct IPaymentSystemSettings {
    std::string LoaderTemplate;
    std::string LoaderAssetKey;
};

struct PaymentSystemSettings : IPaymentSystemSettings {
    RECORD(As("m_LoaderTemplate", LoaderTemplate), As("m_LoaderAssetKey", LoaderAssetKey))

    /// Throws when the settings asset is missing.
    static PaymentSystemSettings Load();
};

} // namespace Kestrel::Platform::Payments
