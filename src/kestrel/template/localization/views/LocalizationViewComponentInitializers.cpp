/*
 * Connects localized views to the localization service, either at once, when the service is
 * injected, or by polling until it exists and is initialised. In the second case the view is
 * hidden for the wait.
 */
#include "kestrel/template/localization/views/LocalizationViewComponentInitializers.h"

#include "kestrel/platform/localization/LocalizationAssets.h"

namespace Kestrel::Template::Features::Localization {

using namespace Platform::Localization;

namespace {

// Roughly the longest time a ready service goes unnoticed.
constexpr double PollSeconds = 0.1;

} // namespace

REGISTER_QML_TYPE(CommonLocalizationViewComponentInitializer)
REGISTER_QML_TYPE(PreloaderLocalizationViewComponentInitializer)

void CommonLocalizationViewComponentInitializer::Construct(ILocalizationService& localizationService)
{
    // Without a view there is nothing to connect, and the call does nothing.
    if (const auto view = View())
        view->Initialize(LoggerCreator::ForChannel(LocalizationConstants::LoggerChannel), localizationService);
}

void PreloaderLocalizationViewComponentInitializer::OnCreate()
{
    // The task is not awaited, so the scene goes on being created while the view waits.
    if (const auto view = View())
        ShowWhenReady(view);
}

Task<> PreloaderLocalizationViewComponentInitializer::ShowWhenReady(Ref<LocalizationViewComponentBase> view)
{
    view->SetLocalizedComponentVisible(false);

    const Lazy<ILocalizationService> service(Object().GetContainer());
    // The order matters: Initialized can be asked only once TryGet has found the service in the
    // container.
    while (!service.TryGet() || !service->Initialized())
        co_await Wait::Seconds(PollSeconds);

    view->SetLocalizedComponentVisible(true);
    view->Initialize(LoggerCreator::ForChannel(LocalizationConstants::LoggerChannel), *service);
    view->UpdateView();
}

} // namespace Kestrel::Template::Features::Localization
