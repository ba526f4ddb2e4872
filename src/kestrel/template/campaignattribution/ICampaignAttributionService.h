#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::CampaignAttribution {

/// The advertising campaign that led to this install.
struct CampaignAttributionData {
    std::string Network;
    std::string Campaign;

    RECORD(Network, Campaign)
};

class ICampaignAttributionReceiver {
public:
    virtual ~ICampaignAttributionReceiver() = default;

    virtual void ReceiveCampaignAttribution(const CampaignAttributionData& data) = 0;
};

/// The install's latest attribution, for whoever needs it now or when it changes.
class ICampaignAttributionService {
public:
    virtual ~ICampaignAttributionService() = default;

    virtual void Init() = 0;
    /// An attribution that is already known is handed over at once; a receiver is added once.
    virtual void AddCampaignAttributionReceiver(ICampaignAttributionReceiver& receiver) = 0;
};

/// Knows no attribution; for tests of its receivers.
class EmptyCampaignAttributionService final : public ICampaignAttributionService {
public:
    void Init() override {}
    void AddCampaignAttributionReceiver(ICampaignAttributionReceiver&) override {}
};

} // namespace Kestrel::Template::Features::CampaignAttribution
