#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::CampaignAttribution {

/// The advertising campaign that led to this install.
struct CampaignAttributionData {
    std::string Network;
    std::string Campaign;
};

class ICampaignAttributionReceiver {
public:
    virtual ~ICampaignAttributionReceiver() = default;

    virtual void ReceiveCampaignAttribution(const CampaignAttributionData& data) = 0;
};

class ICampaignAttributionService {
public:
    virtual ~ICampaignAttributionService() = default;

    /// An attribution that is already known is handed over at once.
    virtual void AddCampaignAttributionReceiver(ICampaignAttributionReceiver& receiver) = 0;
};

class EmptyCampaignAttributionService final : public ICampaignAttributionService {
public:
    void AddCampaignAttributionReceiver(ICampaignAttributionReceiver&) override {}
};

} // namespace Kestrel::Template::Features::CampaignAttribution
