#pragma once

#include "engine/scene/SceneObject.h"
#include "kestrel/template/rewardsservice/Reward.h"

#include <map>

namespace Kestrel::Template::Features::RewardsService {

enum class RewardSystemResourceType { Icon, Container, Trail };

/// Asset keys by reward type and variant. A variant names the place that shows the reward, such as "WinPopup".
class RewardsSystemResources {
public:
    void RegisterResource(const std::string& rewardName, std::string resourcePath, const std::string& variantName = {});
    void RegisterDefault(std::string resourcePath, const std::string& variantName = {});

    /// The reward's key for the variant, else the variant's default, else the same two without a variant. Empty
    /// when nothing fits.
    std::string GetResource(const std::string& rewardName, const std::string& variantName = {}) const;
    std::string GetDefault(const std::string& variantName = {}) const { return m_DefaultResource.GetOr(variantName); }

private:
    using KeysByVariant = OrderedMap<std::string, std::string>;

    OrderedMap<std::string, KeysByVariant> m_ContainersResources;
    KeysByVariant m_DefaultResource;
};

class IRewardIconView {
public:
    virtual ~IRewardIconView() = default;

    /// The reward type it shows.
    virtual const std::string& Currency() const = 0;
    virtual SceneObject GetSceneObject() const = 0;
};

/// An icon with an amount.
class IRewardItemViewContainer {
public:
    virtual ~IRewardItemViewContainer() = default;

    virtual void AssignView(Ref<IRewardIconView> view) = 0;
    virtual SceneObject GetSceneObject() const = 0;
    /// None without an icon.
    virtual std::optional<std::string> Currency() const = 0;
    virtual Ref<IRewardIconView> View() const = 0;
    /// The icon's parent.
    virtual SceneObject ViewRoot() const = 0;
    virtual void SetValue(std::int64_t value) = 0;
    virtual void SetValueAnimated(std::int64_t value, float countTime) = 0;
};

/// Knows how each reward type looks. The feature that owns a type registers its assets at start-up.
class IRewardsSystem {
public:
    virtual ~IRewardsSystem() = default;

    virtual RewardsSystemResources& operator[](RewardSystemResourceType key) = 0;

    /// The view belongs to the caller, who sets its value. Empty when it can't be built or the parent has gone.
    virtual Task<Ref<IRewardItemViewContainer>> CreateAndFillContainer(
        std::string rewardName, SceneObject parent, std::string variantName = {}) = 0;
    virtual Task<Ref<IRewardItemViewContainer>> CreateAndFillContainerByKeys(
        std::string containerResourcesPath, std::string currencyResourcePath, SceneObject parent) = 0;

    /// The view of a reward with its amount already set.
    virtual Task<Ref<IRewardItemViewContainer>> CreateView(
        Reward reward, SceneObject parent, std::string variantName = {}) = 0;
};

} // namespace Kestrel::Template::Features::RewardsService
