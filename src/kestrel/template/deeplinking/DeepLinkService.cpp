/*
 * Brings links from two sources, the attribution installer and the system, into one path that
 * drops repeats and hands each new link to the registered receivers. Init subscribes to both
 * sources, and their callbacks meet in ProcessLink, which records a link before delivering it.
 * That record is also handed to a receiver as it registers, so registration may come before or
 * after Init.
 */
#include "kestrel/template/deeplinking/DeepLinkService.h"

#include "engine/device/AppLinks.h"
#include "kestrel/platform/adjust/AdjustInstallerEvents.h"

namespace Kestrel::Template::Features::DeepLinking {

void DeepLinkAdjustSubscriber::Subscribe(LinkCallback callback)
{
    m_Callback = std::move(callback);
    auto* installer = Platform::Adjust::IAdjustInstaller::Instance();
    if (!installer)
        throw InvalidOperationException("There is no attribution installer");
    // The posted call may run after this object is gone. The weak pointer has then expired, and
    // the call ends without touching a member.
    const std::weak_ptr<bool> alive = m_Alive;
    installer->DeferredDeepLinkOpened.Subscribe(this, [this, alive](const std::string& link) {
        // Raised on the SDK's thread; posted calls keep their order.
        Runtime::Post([this, alive, link] {
            if (alive.lock() && m_Callback)
                m_Callback(link);
        });
    });
}

void DeepLinkApplicationSubscriber::InitAndSubscribe(LinkCallback callback)
{
    AppLinks::Current().LinkActivated.Subscribe(this, callback);
    if (const std::string& launchLink = AppLinks::Current().LaunchLink(); !launchLink.empty())
        callback(launchLink);
}

void DeepLinkService::Init()
{
    m_AdjustSubscriber.Subscribe([this](const std::string& link) {
        m_Logger.Information("Process deferred link: {0}", link);
        ProcessLink(link);
    });
    m_ApplicationSubscriber.InitAndSubscribe([this](const std::string& link) { ProcessLink(link); });
}

void DeepLinkService::ProcessLink(const std::string& link)
{
    if (std::ranges::find(m_DeepLinksCache, link) != m_DeepLinksCache.end()) {
        m_Logger.Information("Duplicated link, ignored: {0}", link);
        return;
    }
    // Recorded before the delivery: a receiver that registers during the loop finds this link
    // among its early ones, and as the loop runs over a copy, it does not get the link twice.
    m_DeepLinksCache.push_back(link);
    m_Logger.Information("Process link: {0}", link);
    for (IDeepLinkReceiver* receiver : std::vector(m_Receivers)) {
        try {
            receiver->ReceiveDeepLink(link);
        } catch (const std::exception& error) {
            m_Logger.Error(error, "A receiver failed on the link {0}", link);
        }
    }
}

void DeepLinkService::AddDeepLinkReceiver(IDeepLinkReceiver& receiver)
{
    // Registered first, so a receiver that throws on the early links still gets the later ones.
    m_Receivers.push_back(&receiver);
    try {
        receiver.ReceiveEarlyDeepLinks(m_DeepLinksCache);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "A receiver failed on the early links");
    }
}

void DeepLinkingInitCommand::BindDependencies()
{
    BindLogger<DeepLinkService>("DeepLinkService");
    Bind<IDeepLinkAdjustSubscriber>().To<DeepLinkAdjustSubscriber>().WhenInjectedInto<DeepLinkService>();
    Bind<IDeepLinkApplicationSubscriber>().To<DeepLinkApplicationSubscriber>().WhenInjectedInto<DeepLinkService>();
    Bind<IDeepLinkService>().To<DeepLinkService>();
}

} // namespace Kestrel::Template::Features::DeepLinking
