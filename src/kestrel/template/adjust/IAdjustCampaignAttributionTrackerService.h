#pragma once

#include "kestrel/template/campaignattribution/ICampaignAttributionService.h"

namespace Kestrel::Template::Features::Adjust {

class IAdjustCampaignAttributionTrackerService {
public:
    virtual ~IAdjustCampaignAttributionTrackerService() = default;

    /// The server has validated the attribution, or said that it needs no validation.
    Event<CampaignAttribution::CampaignAttributionData> AdjustAttributionUpdatedAfterValidation;
};

class EmptyAdjustCampaignAttributionTrackerService final : public IAdjustCampaignAttributionTrackerService {};

} // namespace Kestrel::Template::Features::Adjust
