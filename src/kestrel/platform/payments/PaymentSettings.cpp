/*
 * Loads the two payment settings records from resource assets in one folder, through a shared
 * template that returns a copy or throws an error naming the path. Nothing is cached here, so each
 * Load asks the resources again.
 */
#include "kestrel/platform/payments/PaymentSettings.h"

#include "engine/core/Resources.h"

namespace Kestrel::Platform::Payments {
namespace {

template <class Settings>
Settings LoadAsset(const std::string& name)
{
    const std::string path = "Configs/Payments/" + name;
    if (const auto settings = Resources::Load<Settings>(path))
        return *settings;
    throw InvalidOperationException(Format("Can't find {0} object at path = {1}.asset", name, path));
}

} // namespace

PaymentServiceSettings PaymentServiceSettings::Load()
{
    return LoadAsset<PaymentServiceSettings>("PaymentServiceSettingsAsset");
}

PaymentSystemSettings PaymentSystemSettings::Load()
{
    return LoadAsset<PaymentSystemSettings>("PaymentSystemSettingsAsset");
}

} // namespace Kestrel::Platform::Payments
