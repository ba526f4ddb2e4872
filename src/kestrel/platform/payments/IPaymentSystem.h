#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Payments {

/// Blocks the screen with a loader while a purchase or a manual restore runs.
class IPaymentSystem {
public:
    virtual ~IPaymentSystem() = default;

    virtual Task<> Init() = 0;
};

/// An optional component on the loader's root.
class IPaymentSystemPurchaseLoader {
public:
    virtual ~IPaymentSystemPurchaseLoader() = default;

    virtual void PurchaseLoaderShown() = 0;
    virtual void PurchaseLoaderHidden() = 0;
    virtual void RestoreLoaderShown() = 0;
    virtual void RestoreLoaderHidden() = 0;
};

} // namespace Kestrel::Platform::Payments
