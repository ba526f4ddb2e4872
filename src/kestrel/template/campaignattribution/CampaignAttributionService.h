/*
 * Declares the service that keeps the latest attribution, the subscriber that feeds it through a
 * callback, and the command that binds both and then starts the service.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/campaignattribution/ICampaignAttributionService.h"

namespace Kestrel::Template::Features::CampaignAttribution {

using AttributionCallback = std::function<void(const std::optional<CampaignAttributionData>&)>;

// Keeps the Adjust types out of the service, which sees only the template's own data.
class ICampaignAttributionAdjustSubscriber {
public:
    virtual ~ICampaignAttributionAdjustSubscriber() = default;

    virtual void Subscribe(AttributionCallback callback) = 0;
};

class CampaignAttributionAdjustSubscriber final : public ICampaignAttributionAdjustSubscriber, public Owner {
public:
    void Subscribe(AttributionCallback callback) override;

private:
    AttributionCallback m_Callback;
};

class CampaignAttributionService final : public ICampaignAttributionService, public Owner {
public:
    CampaignAttributionService(Logger logger, ICampaignAttributionAdjustSubscriber& subscriber)
        : m_Logger(std::move(logger)), m_AdjustSubscriber(subscriber)
    {
    }

    void Init() override;
    void AddCampaignAttributionReceiver(ICampaignAttributionReceiver& receiver) override;

private:
    void OnAttribution(const std::optional<CampaignAttributionData>& data);

    Logger m_Logger;
    ICampaignAttributionAdjustSubscriber& m_AdjustSubscriber;
    // Not owned. Entries are not removed, so a receiver must live as long as attributions can
    // arrive.
    std::vector<ICampaignAttributionReceiver*> m_Receivers;
    // Empty until the first attribution, and again after an empty one.
    std::optional<CampaignAttributionData> m_AttributionData;
};

class CampaignAttributionInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override
    {
        // Subscribes to the installer; the exception for a missing installer comes out of this
        // call.
        Resolve<ICampaignAttributionService>().Init();
        return {};
    }
};

} // namespace Kestrel::Template::Features::CampaignAttribution
