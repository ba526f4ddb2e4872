/*
 * Runs the life of a localised view: it obtains the service, subscribes to it once and decides
 * when UpdateView is called. The service may arrive before or after OnStart, and whichever comes
 * second makes the subscription. A language change redraws the view, while an added asset does so
 * only if the last update found nothing.
 */
#include "kestrel/platform/localization/views/LocalizationViewComponentBase.h"

#include "kestrel/platform/localization/LocalizationAssets.h"

namespace Kestrel::Platform::Localization {

REGISTER_QML_TYPE(LocalizationViewComponentBase)

void LocalizationViewComponentBase::OnCreate()
{
    const auto initializer = Object().Get<LocalizationViewComponentInitializerBase>();
    // An initializer aimed at this view hands the service over itself; one aimed at another view
    // does not hold this one back.
    if (m_Service || (initializer && initializer->View().Get() == this))
        return;
    if (auto* service = Object().GetContainer().TryResolve<ILocalizationService>())
        Initialize(LoggerCreator::ForChannel(LocalizationConstants::LoggerChannel), *service);
}

void LocalizationViewComponentBase::Initialize(Logger logger, ILocalizationService& localizationService)
{
    m_Logger = std::move(logger);
    m_Service = &localizationService;
    if (m_IsStartCalled)
        Subscribe();
}

void LocalizationViewComponentBase::OnStart()
{
    m_IsStartCalled = true;
    Subscribe();
    if (m_IsApplyOnStart) {
        // An update before the start may have been in another language.
        ForgetContent();
        UpdateView();
    }
}

void LocalizationViewComponentBase::Subscribe()
{
    // Without a service the exchange is not reached and the flag stays false, so a later
    // Initialize can still subscribe.
    if (!m_Service || std::exchange(m_IsSubscribed, true))
        return;

    m_Service->OnSystemLanguageChanged.Subscribe(this, [this] {
        ForgetContent();
        UpdateView();
    });
    m_Service->OnLocalizationConfigAssetAdded.Subscribe(this, [this] {
        if (!m_IsValid)
            UpdateView();
    });
}

void LocalizationViewComponentBase::SetNewLocalizedComponent(SceneObject component)
{
    ForgetContent();
    m_LocalizedComponent = std::move(component);
}

void LocalizationViewComponentBase::SetNewLocalizationId(std::string localizationId)
{
    ForgetContent();
    m_LocalizationId = std::move(localizationId);
}

bool LocalizationViewComponentBase::CanUpdate(bool hasComponent) const
{
    if (!hasComponent) {
        m_Logger.Warning("LocalizedComponent is null! Please fix this! GO:{0}", Object().Name());
        return false;
    }
    if (m_LocalizationId.empty()) {
        m_Logger.Warning("LocalizationId is Null or Empty! Please fix this! GO:{0}", Object().Name());
        return false;
    }
    // No warning here, since the service may still arrive.
    return m_Service != nullptr;
}

} // namespace Kestrel::Platform::Localization
