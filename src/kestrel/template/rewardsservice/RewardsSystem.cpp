/*
 * Builds the scene objects that show a reward. A reward's name and variant are looked up in two
 * tables, one for containers and one for icons; the two templates are then loaded, and the icon is
 * put inside the container. A missing key, an asset that fails to load or a parent that is gone
 * gives an empty result instead of an exception.
 */
#include "kestrel/template/rewardsservice/RewardsSystem.h"

#include "engine/scene/Assets.h"

namespace Kestrel::Template::Features::RewardsService {
namespace {

Ref<IRewardItemViewContainer> Assemble(
    const SceneTemplate& containerTemplate, const SceneTemplate& iconTemplate, const SceneObject& parent)
{
    const SceneObject object = Instantiate(containerTemplate, parent);
    object.SetActive(false);
    // Any exit before the dismissal, by return or by exception, destroys the half-built object, so
    // nothing is left under the parent.
    ScopeGuard discard([&] { object.Destroy(); });

    const auto container = object.Get<IRewardItemViewContainer>();
    if (!container || !container->ViewRoot())
        return {};
    container->AssignView(Instantiate(iconTemplate, container->ViewRoot()).Get<IRewardIconView>());

    discard.Dismiss();
    object.SetActive(true);
    return container;
}

} // namespace

void RewardsSystemResources::RegisterResource(
    const std::string& rewardName, std::string resourcePath, const std::string& variantName)
{
    m_ContainersResources[rewardName][variantName] = std::move(resourcePath);
}

void RewardsSystemResources::RegisterDefault(std::string resourcePath, const std::string& variantName)
{
    m_DefaultResource[variantName] = std::move(resourcePath);
}

std::string RewardsSystemResources::GetResource(const std::string& rewardName, const std::string& variantName) const
{
    const auto* ownKeys = m_ContainersResources.TryGet(rewardName);
    if (const auto* key = ownKeys ? ownKeys->TryGet(variantName) : nullptr)
        return *key;
    // The variant's default comes before the reward's own plain entry. With KA for A, D1 as the
    // default for Q and no default for R, A with Q gives D1 and A with R gives KA. The repeated
    // look-up has an empty variant, so it cannot repeat again.
    const std::string variantDefault = GetDefault(variantName);
    return variantDefault.empty() && !variantName.empty() ? GetResource(rewardName) : variantDefault;
}

Task<Ref<IRewardItemViewContainer>> RewardsSystem::CreateAndFillContainer(
    std::string rewardName, SceneObject parent, std::string variantName)
{
    return CreateAndFillContainerByKeys(
        (*this)[RewardSystemResourceType::Container].GetResource(rewardName, variantName),
        (*this)[RewardSystemResourceType::Icon].GetResource(rewardName, variantName), parent);
}

Task<Ref<IRewardItemViewContainer>> RewardsSystem::CreateAndFillContainerByKeys(
    std::string containerResourcesPath, std::string currencyResourcePath, SceneObject parent)
{
    if (containerResourcesPath.empty() || currencyResourcePath.empty())
        co_return {};

    const auto containerLoad = Assets::LoadTemplate(containerResourcesPath);
    const auto iconLoad = Assets::LoadTemplate(currencyResourcePath);
    try {
        co_await WhenAll(containerLoad, iconLoad);
        // The parent may have been destroyed while the templates loaded.
        if (parent.IsExpired())
            co_return {};
        co_return Assemble(containerLoad.Result(), iconLoad.Result(), parent);
    } catch (const AssetException&) {
        co_return {};
    }
}

Task<Ref<IRewardItemViewContainer>> RewardsSystem::CreateView(
    Reward reward, SceneObject parent, std::string variantName)
{
    const auto view = co_await CreateAndFillContainer(reward.Type, parent, variantName);
    if (view)
        view->SetValue(reward.Amount);
    co_return view;
}

} // namespace Kestrel::Template::Features::RewardsService
