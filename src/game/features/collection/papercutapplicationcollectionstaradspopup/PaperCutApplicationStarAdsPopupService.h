/*
 * Declares the service behind the star offer and binds it. The class answers through two
 * interfaces: the popup view uses one to learn the duration and the reward and to have the reward
 * collected, while the other only tells whether extra points can be offered. The chance and the
 * duration are read from the remote config at every call, so no copy of them here can go stale.
 * The init command puts both interfaces on the same class.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationExtraPointsOffer.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::PaperCutApplicationCollectionStarAdsPopup {

namespace PaperCutApplicationStarAdsPopupConstants {
inline constexpr auto RemoteConfigKey = "PaperCutApplicationStarAdsPopup";
inline constexpr auto RewardReason = "PaperCutApplicationStarAdsPopup_reward";
inline constexpr auto LoggerChannel = "PaperCutApplicationStarAdsPopupService";
inline constexpr auto PopupName = "PaperCutApplications/StarAdsPopup";
inline constexpr auto AdPlace = "applique_stars";
} // namespace PaperCutApplicationStarAdsPopupConstants

struct PaperCutApplicationStarAdsPopupRemoteConfig {
    float PopupDuration = 0;
    float ChanceToAppear = 0;
    // Optional, so a config that names no reward stays distinct from one whose reward is zero.
    std::optional<Reward> ApplicationPointsReward;

    RECORD(PopupDuration, ChanceToAppear, ApplicationPointsReward)
};

class IPaperCutApplicationStarAdsPopupService {
public:
    virtual ~IPaperCutApplicationStarAdsPopupService() = default;

    virtual float ChanceToAppear() const = 0;
    // The view treats this as seconds and drops the fraction before it adds it to the current Unix
    // time.
    virtual float PopupDuration() const = 0;
    /// The stars that the last step of the current picture lacks; none when nothing is missing.
    virtual std::optional<RewardsList> GetReward() const = 0;
    // The view calls this only from the advertisement's reward callback, never when the timer runs
    // out or the popup is turned away at start.
    virtual void CollectReward() = 0;
};

/// Offers the stars that the last step of a picture lacks for a rewarded advertisement.
class PaperCutApplicationStarAdsPopupService final
    : public IPaperCutApplicationStarAdsPopupService,
      public PaperCutApplicationCollection::IPaperCutApplicationExtraPointsOffer {
public:
    // Takes the logger over by move but keeps plain references to the services, so those four must
    // outlive this object.
    PaperCutApplicationStarAdsPopupService(Kestrel::Template::Configs::IConfigService& config, IRewardsService& rewards,
        Logger logger, PaperCutApplicationCollection::IPaperCutApplicationCollectionService& collection,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& user)
        : m_Config(config), m_Rewards(rewards), m_Logger(std::move(logger)), m_Collection(collection), m_User(user)
    {
    }

    float ChanceToAppear() const override { return Settings().ChanceToAppear; }
    float PopupDuration() const override { return Settings().PopupDuration; }
    std::optional<RewardsList> GetReward() const override;
    void CollectReward() override;
    /// By chance, while the offer is switched on and has stars to give.
    bool CanOfferExtraPoints() const override;

private:
    // Returns a copy, so callers may take a field from it without holding on to the config's
    // storage. Each call is a fresh lookup, so two calls in a row may see different settings if
    // the config changes between them.
    PaperCutApplicationStarAdsPopupRemoteConfig Settings() const
    {
        return m_Config.GetDataOrDefault<PaperCutApplicationStarAdsPopupRemoteConfig>(
            PaperCutApplicationStarAdsPopupConstants::RemoteConfigKey);
    }

    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    Logger m_Logger;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionService& m_Collection;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& m_User;
};

class PaperCutApplicationStarAdsPopupInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        BindLogger<PaperCutApplicationStarAdsPopupService>(PaperCutApplicationStarAdsPopupConstants::LoggerChannel);
        // A new interface of the service must be listed here as well, or it cannot be resolved to
        // this class.
        Bind<IPaperCutApplicationStarAdsPopupService,
            PaperCutApplicationCollection::IPaperCutApplicationExtraPointsOffer>()
            .To<PaperCutApplicationStarAdsPopupService>();
    }
};

} // namespace Features::PaperCutApplicationCollectionStarAdsPopup
