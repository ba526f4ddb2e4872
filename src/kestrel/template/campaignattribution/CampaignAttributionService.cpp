/*
 * Carries attribution changes from the Adjust installer to the registered receivers. The
 * subscriber turns the installer's data into the template's own type, and the service stores the
 * latest value and passes it on. A receiver added later gets the stored value at once.
 */
#include "kestrel/template/campaignattribution/CampaignAttributionService.h"

#include "kestrel/platform/adjust/AdjustInstallerEvents.h"

namespace Kestrel::Template::Features::CampaignAttribution {

void CampaignAttributionAdjustSubscriber::Subscribe(AttributionCallback callback)
{
    // Stored before subscribing, so the handler has it from the first event on.
    m_Callback = std::move(callback);
    auto* installer = Platform::Adjust::IAdjustInstaller::Instance();
    if (!installer)
        throw InvalidOperationException("There is no attribution installer");
    installer->AttributionChanged.Subscribe(
        this, [this](const std::optional<Platform::Adjust::AdjustCampaignAttributionData>& attribution) {
            if (!m_Callback)
                return;
            std::optional<CampaignAttributionData> data;
            if (attribution)
                data = CampaignAttributionData{.Network = attribution->Network, .Campaign = attribution->Campaign};
            m_Callback(data);
        });
}

void CampaignAttributionService::Init()
{
    m_AdjustSubscriber.Subscribe([this](const std::optional<CampaignAttributionData>& data) { OnAttribution(data); });
}

void CampaignAttributionService::OnAttribution(const std::optional<CampaignAttributionData>& data)
{
    m_Logger.Information("Attribution from Adjust changed: {0}", data ? ToJson(*data).Dump() : std::string("null"));
    // An empty attribution is stored too, so a receiver added afterwards is not given the old
    // campaign.
    m_AttributionData = data;
    if (!data)
        return;
    // Loops over a copy, since a receiver may add another one during the call and the vector could
    // reallocate.
    for (ICampaignAttributionReceiver* receiver : std::vector(m_Receivers))
        receiver->ReceiveCampaignAttribution(*data);
}

void CampaignAttributionService::AddCampaignAttributionReceiver(ICampaignAttributionReceiver& receiver)
{
    if (std::ranges::find(m_Receivers, &receiver) != m_Receivers.end())
        return;
    // Added before the hand-over, so a receiver that registers again from inside the call is found
    // above.
    m_Receivers.push_back(&receiver);
    if (m_AttributionData)
        receiver.ReceiveCampaignAttribution(*m_AttributionData);
}

void CampaignAttributionInitCommand::BindDependencies()
{
    BindLogger<CampaignAttributionService>("CampaignAttributionService");
    Bind<ICampaignAttributionAdjustSubscriber>()
        .To<CampaignAttributionAdjustSubscriber>()
        .WhenInjectedInto<CampaignAttributionService>();
    Bind<ICampaignAttributionService>().To<CampaignAttributionService>();
}

} // namespace Kestrel::Template::Features::CampaignAttribution
