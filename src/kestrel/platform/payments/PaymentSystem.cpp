/*
 * Shows a loader object while a purchase or a manual restore runs, driven by the service's events.
 * Init subscribes first and creates the loader afterwards; as long as there is none, the handlers
 * do nothing.
 */
#include "kestrel/platform/payments/PaymentSystem.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"

namespace Kestrel::Platform::Payments {

PaymentSystem::PaymentSystem(IPaymentSystemSettings settings, IPaymentService& service)
    : m_Settings(std::move(settings)), m_Service(service)
{
}

Task<> PaymentSystem::Init()
{
    using Loader = IPaymentSystemPurchaseLoader;
    IPaymentServiceEvents& events = m_Service.Events();
    events.PurchaseProcessStarted.Subscribe(this, [this] { SetLoaderShown(true, &Loader::PurchaseLoaderShown); });
    events.PurchaseProcessEnded.Subscribe(this, [this] { SetLoaderShown(false, &Loader::PurchaseLoaderHidden); });
    events.RestoreProcessStarted.Subscribe(this, [this](const PaymentServiceEventsData::Restore& restore) {
        // The end handler tests the same flag, so a restore that was not called manually neither
        // shows nor hides the loader.
        if (restore.CalledManually)
            SetLoaderShown(true, &Loader::RestoreLoaderShown);
    });
    events.RestoreProcessEnded.Subscribe(this, [this](const PaymentServiceEventsData::Restore& restore) {
        if (restore.CalledManually)
            SetLoaderShown(false, &Loader::RestoreLoaderHidden);
    });

    if (!m_Settings.LoaderAssetKey.empty() || !m_Settings.LoaderTemplate.empty())
        co_await CreateLoader();
}

Task<> PaymentSystem::CreateLoader()
{
    // The holder is inactive, so the loader never shows while it is made.
    const SceneObject holder = Scenes::CreateCanvas("tmp_payment_loader");
    holder.SetActive(false);
    ScopeGuard removeHolder([holder] { holder.Destroy(); });

    // The asset key is tried first. The template follows if the key is empty or fails to load, as
    // an AssetException is logged and the loop goes on.
    for (const std::string& key : std::vector{m_Settings.LoaderAssetKey, m_Settings.LoaderTemplate}) {
        try {
            if (!m_Loader && !key.empty())
                m_Loader = co_await InstantiateAsync(key, holder);
        } catch (const AssetException& error) {
            LoggerCreator::ForChannel("PaymentService").Error(error, "Can't load the payment loader {0}", key);
        }
    }
    if (m_Loader) {
        // The loader needs its own inactive state, because the holder that kept it hidden is
        // destroyed when this coroutine ends.
        m_Loader.SetActive(false);
        m_Loader.KeepAcrossScenes();
        m_Loader.FillParent();
    }
}

void PaymentSystem::SetLoaderShown(bool isShown, Notice notice) const
{
    if (!m_Loader)
        return;
    m_Loader.SetActive(isShown);
    if (isShown)
        m_Loader.SetAsLastSibling();
    // The component is optional: a loader without it is still shown and hidden, just not notified.
    if (const auto loader = m_Loader.Get<IPaymentSystemPurchaseLoader>())
        (*loader.*notice)();
}

} // namespace Kestrel::Platform::Payments
