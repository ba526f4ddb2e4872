/*
 * Declares the service that grants compensation sets, with its remote config record and its saved
 * model. The config lists sets by user id, the model keeps the names already received, and the
 * service caches the player's sets and whether one is still due. The const queries answer from
 * those cached members without reading the config again.
 */
#pragma once

#include "game/features/economy/emergencyrewards/IEmergencyRewardsService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Features::EmergencyRewards {

using RewardSets = OrderedMap<std::string, RewardsList>;

// Display settings take effect only when the user list is present too.
struct EmergencyRewardsRemoteConfigModel {
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> AutoOpenSettings;
    /// By user id.
    std::optional<OrderedMap<std::string, RewardSets>> UsersWithRewards;

    RECORD(AutoOpenSettings, UsersWithRewards)
};

// A name has to stay in the list while the config still offers that set, or the set would be
// granted again.
class EmergencyRewardsUserModel : public BaseSaveModel<EmergencyRewardsUserModel> {
public:
    /// The names of the sets, in the order they were granted.
    std::vector<std::string> ReceivedRewards;

    RECORD(ReceivedRewards)
};

class EmergencyRewardsService final : public IEmergencyRewardsService,
                                      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                      public Owner {
public:
    // Keeps references only, so the arguments must outlive the service.
    EmergencyRewardsService(EmergencyRewardsUserModel& model, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::UserData::IUserModelData& user, IRewardsService& rewards,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Model(model), m_Config(config), m_User(user), m_Rewards(rewards), m_Reinitialization(reinitialization)
    {
    }

    // Until this has run, no set is cached and nothing counts as pending.
    void Init() override;
    bool HasPendingRewards() const override { return m_HasPendingRewards; }
    std::optional<RewardsList> CollectNextRewards() override;
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> GetAutomaticDisplayConfig() const override
    {
        return m_CachedAutomaticDisplayConfig;
    }
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    void Refresh();
    std::optional<RewardSets::value_type> NextSet() const;

    EmergencyRewardsUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::UserData::IUserModelData& m_User;
    IRewardsService& m_Rewards;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    // The player's sets from the last refresh, received ones included; NextSet does the filtering.
    RewardSets m_CachedRewards;
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> m_CachedAutomaticDisplayConfig;
    // Set by a refresh that finds a set still due, and lowered by a refresh or a collect that
    // finds none.
    bool m_HasPendingRewards = false;
};

} // namespace Features::EmergencyRewards
