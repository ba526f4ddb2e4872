/*
 * Holds the settings, defaults and state behind the timing of config refreshes. The service
 * combines two roles: it answers the level loader's questions through its interface and receives
 * attributions that affect the answers. The services it works with are kept by reference and must
 * outlive it.
 */
#pragma once

#include "game/features/common/gameconfigupdater/IGameConfigUpdaterService.h"
#include "kestrel/template/adjust/IAdjustCampaignAttributionTrackerService.h"
#include "kestrel/template/campaignattribution/ICampaignAttributionService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/configs/IConfigServiceUpdater.h"

namespace Features::GameConfigUpdater {

using Kestrel::Template::Configs::IConfigService;
using Kestrel::Template::Configs::IConfigServiceUpdater;
using Kestrel::Template::Features::Adjust::IAdjustCampaignAttributionTrackerService;
using namespace Kestrel::Template::Features::CampaignAttribution;

namespace GameConfigUpdaterConstants {
inline constexpr auto RemoteConfigKey = "GameConfigUpdater";
inline constexpr float DefaultDelayAfterAttributionObtaining = 5;
inline constexpr float DefaultMaximumUpdateDataTime = 2;
} // namespace GameConfigUpdaterConstants

// Read with GetDataOrDefault, so without a stored record the initialisers below apply: enabled, a
// 5 s delay, a 2 s limit on waiting for an apply, and plain requests allowed.
struct GameConfigUpdaterRemoteConfig {
    // True stops requests, applies and new delays. A delay already running still ends in
    // ReadyToRequest, which then has no effect until the feature is enabled again.
    bool Disabled = false;
    /// Seconds for the server to learn of the campaign before it is asked again.
    float DelayAfterAttributionObtaining = GameConfigUpdaterConstants::DefaultDelayAfterAttributionObtaining;
    float MaximumUpdateDataTime = GameConfigUpdaterConstants::DefaultMaximumUpdateDataTime;
    /// Only the forced request after an attribution is made.
    bool LimitRequests = false;

    RECORD(Disabled, DelayAfterAttributionObtaining, MaximumUpdateDataTime, LimitRequests)
};

// Init registers this very object as receiver and subscriber, so it must stay at its address
// afterwards.
class GameConfigUpdaterService final : public IGameConfigUpdaterService,
                                       public ICampaignAttributionReceiver,
                                       public Owner {
public:
    GameConfigUpdaterService(Logger logger, IConfigService& configService, IConfigServiceUpdater& updater,
        ICampaignAttributionService& attribution, IAdjustCampaignAttributionTrackerService& attributionTracker);

    void Init() override;
    bool NeedRequestNewData() const override;
    void RequestNewData() override;
    bool HasDataToUpdate() const override;
    Task<> UpdateData() override;

    /// A campaign may have settings of its own, so the next request is a forced one.
    void ReceiveCampaignAttribution(const CampaignAttributionData& data) override;
    // Sends a made-up campaign down the same path as a real one, so it has no effect while an
    // earlier attribution is pending.
    void ImitateAttributionUpdate();

private:
    // Delay holds back both requests and applies as answered by the two queries. ReadyToRequest
    // lasts until RequestNewData uses it up.
    enum class AttributionProcessingState { None, Delay, ReadyToRequest };

    GameConfigUpdaterRemoteConfig RemoteConfig() const;
    Task<> ProcessAttribution();

    Logger m_Logger;
    IConfigService& m_ConfigService;
    IConfigServiceUpdater& m_Updater;
    ICampaignAttributionService& m_Attribution;
    IAdjustCampaignAttributionTrackerService& m_AttributionTracker;
    // Lives in memory only, so a forced request that is still pending is lost when the process
    // ends.
    AttributionProcessingState m_State = AttributionProcessingState::None;
};

} // namespace Features::GameConfigUpdater
