/*
 * Declares the adapter that turns the tracker's calls into calls on the attribution SDK. Besides
 * the SDK reference it declares no field, so the state of a pending request lives in that
 * request's own callback and task.
 */
#pragma once

#include "hosted/attribution/IAttributionSdk.h"
#include "kestrel/platform/adjust/AdjustTracker.h"

namespace Kestrel::Platform::Adjust {

class AdjustTrackerAdapter final : public IAdjustTrackerAdapter, public Owner {
public:
    explicit AdjustTrackerAdapter(Hosted::Attribution::IAttributionSdk& sdk) : m_Sdk(sdk) {}

    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void Track(const std::string& eventToken, const std::optional<AdjustTrackerParams>& params) override;
    void TrackAdRevenue(AdjustTrackerAdRevenueSource source, const AdjustTrackerAdRevenueParams& params) override;
    void TrackSubscription(const AdjustTrackerSubscriptionParams& params) override;
    Task<std::optional<std::string>> GetAdjustId() override;
    Task<std::optional<std::string>> GetAdvertisingId() override;
    Task<std::optional<AdjustCampaignAttributionData>> GetAttributionData() override;
    void SetPushToken(const std::string& token) override { m_Sdk.SetPushToken(token); }

private:
    // Not owned: the SDK object must outlive the adapter.
    Hosted::Attribution::IAttributionSdk& m_Sdk;
};

} // namespace Kestrel::Platform::Adjust
