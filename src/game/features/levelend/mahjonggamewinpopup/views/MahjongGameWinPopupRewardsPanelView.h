#pragma once

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupModels.h"
#include "game/ui/CustomLayoutGroup.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::MahjongGameWinPopup {

struct MahjongGameWinPopupRewardsPanelRewardItemConfig {
    std::string RewardType;
    /// The index of its row.
    int RowCount = 0;

    RECORD(RewardType, RowCount)
};

/// One item for each type of reward. The first reward of a type becomes the item's, and its amount is changed in
/// place. An invisible item holds the place of a reward that is still flying.
class MahjongGameWinPopupRewardsPanelView : public Component {
    Q_OBJECT
    FIELD(Ref<Game::UI::CustomLayoutGroup>, rewardsContainer, m_RewardsContainer)
    FIELD(SceneObject, rewardsVisibleContainer, m_RewardsVisibleContainer)
    /// A type that is not listed goes to the first row with room.
    OPTIONAL_FIELD(std::vector<MahjongGameWinPopupRewardsPanelRewardItemConfig>, rows, m_CustomLayoutGroupConfig)
    FIELD(float, rewardAddAnimTime, m_RewardAddAnimTime)

public:
    using RebuildType = Game::UI::CustomLayoutGroupItemRebuildTypes;

    void Construct(IRewardsSystem& rewardsSystem) { m_RewardsSystem = &rewardsSystem; }

    std::vector<Task<>> AddOrUpdateRewards(const RewardsList& rewards, RebuildType rebuildType, bool isVisible);
    Task<> AddOrUpdateReward(RewardPtr reward, RebuildType rebuildType, bool isVisible);
    /// Adds to the item of that type, or only reveals it if it was invisible. False when there is none.
    bool TryUpdateReward(const Reward& reward);
    /// Does nothing when the type has an item.
    Task<> CreateReward(RewardPtr reward, RebuildType rebuildType, bool isVisible);
    void ApplyMultipliers(const RewardMultipliers& multipliers);
    /// Lays the items out, one frame later.
    Task<> Rebuild(RebuildType rebuildType);
    /// The views that exist, oldest item first.
    std::vector<Ref<IRewardItemViewContainer>> GetRewardsContainers() const;

signals:
    /// An item has begun to count, or has been revealed.
    /// With the amount that was added, such as "+25", or empty when it was multiplied.
    void amountChanged(QQuickItem* item, const QString& gain);

private:
    struct MahjongGameWinPopupRewardsPanelRewardItem {
        RewardPtr Shown;
        RebuildType OwnRebuildType = RebuildType::None;
        bool IsVisible = true;
        Ref<IRewardItemViewContainer> View = {};
        Task<> Creation = {};
    };
    using ItemPtr = std::shared_ptr<MahjongGameWinPopupRewardsPanelRewardItem>;

    Task<> CreateRewardView(ItemPtr item);
    Task<> ShowAmount(ItemPtr item, std::int64_t gain);
    int RowOf(const std::string& type) const;

    IRewardsSystem* m_RewardsSystem = nullptr;
    OrderedMap<std::string, ItemPtr> m_Rewards;
};

} // namespace Features::MahjongGameWinPopup
