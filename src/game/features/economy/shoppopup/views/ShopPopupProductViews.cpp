/*
 * Fills the shop's product entries: labels from the product's info, views and counts for its
 * rewards, and a loader in place of the price during a purchase. Setup stores the item, shows its
 * info and sets the product, while rewards follow when OnRewardsShouldBeSet is raised. For packs
 * and grid cells, ShowRewards then passes the slots from RewardPlaces to CreateRewardViews, which
 * makes the views one after another across awaits. RewardTemplates reads the same RewardPlaces, so
 * a change there also changes which templates the popup makes ahead.
 */
#include "game/features/economy/shoppopup/views/ShopPopupProductViews.h"

#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/economy/shoppopup/ShopPopupConstants.h"
#include "game/features/progress/lives/LivesConstants.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/template/payments/PaymentRewardsExtension.h"
#include "kestrel/template/ui/TimeLeftText.h"

namespace Features::ShopPopup {

using namespace ShopPopupConstants;
using CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName;
using Kestrel::Platform::Payments::PaymentInfo;
using Lives::LivesConstants::InfinityLivesCurrencyName;

REGISTER_QML_TYPE(ShopPopupItemBaseView)
REGISTER_QML_TYPE(ShopPopupItemPackView)
REGISTER_QML_TYPE(ShopPopupItemNoAdsPackView)
REGISTER_QML_TYPE(CoinsImage)
REGISTER_QML_TYPE(ShopPopupItemSmallPositionView)
REGISTER_QML_TYPE(ShopPopupBoostersRewardContainer)

void ShopPopupItemBaseView::OnCreate()
{
    PaymentItemComponent::OnCreate();
    // A product without rewards still calls ShowRewards with an empty list, so that the views of
    // an earlier product go.
    OnRewardsShouldBeSet.Subscribe(this,
        [this] { ShowRewards(Product()->Rewards ? Payments::ToRewardService(*Product()->Rewards) : RewardsList()); });
}

void ShopPopupItemBaseView::Setup(const ShopPopupItem& item)
{
    // Without a product the view keeps what it showed, and the ready signal is not raised.
    if (!item.Product)
        return;
    m_ItemData = item;
    ShowInfoFields(item.Product->Info.value_or(PaymentInfo()));
    SetProduct(item.Product);
    // Comes last, as ShopPopupView's handler runs its processors over a view that already has its
    // item and product.
    OnPaymentItemComponentReady.SafeInvoke(*this);
}

Task<> ShopPopupItemBaseView::PaymentStarted(Payments::PaymentProductForPlacePtr)
{
    SetLoading(true);
    return {};
}

Task<> ShopPopupItemBaseView::PaymentFinished(
    Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult>)
{
    // The result is not looked at: the price comes back after a failure as after a success.
    SetLoading(false);
    return {};
}

void ShopPopupItemBaseView::SetLoading(bool isLoading)
{
    // A template without a loader keeps its price visible throughout.
    if (!m_LoaderObject)
        return;
    m_LoaderObject.SetActive(isLoading);
    if (PriceText().Text)
        SceneObject(PriceText().Text.Get()).SetActive(!isLoading);
}

std::vector<std::string> ShopPopupItemBaseView::RewardTemplates(IRewardsSystem& system, const ShopPopupItem& item) const
{
    std::vector<std::string> keys;
    if (!item.Product || !item.Product->Rewards)
        return keys;
    // Works from the system passed in, because m_RewardsSystem is null until Construct. Repeated
    // keys stay, as the popup counts them: two boosters in one container type give that container
    // twice and each icon once.
    for (const auto& slot : RewardPlaces(system, Payments::ToRewardService(*item.Product->Rewards))) {
        std::string icon = system[RewardSystemResourceType::Icon].GetResource(slot.Shown.Type);
        if (icon.empty() || slot.ContainerKey.empty())
            continue;
        keys.push_back(slot.ContainerKey);
        keys.push_back(std::move(icon));
    }
    return keys;
}

Task<> ShopPopupItemBaseView::CreateRewardViews(std::vector<RewardSlot> places, bool stopAtFailure)
{
    // A newer call supersedes this run, which finds out after its next await.
    const auto superseded = m_RewardsCreation.Restart();
    // A count and not a flag, as a superseded run may still be waiting when the next starts: 2,
    // then 1 as the old one leaves, and 0 once both are done. The guard lowers it on every way
    // out.
    ++m_RewardsComing;
    const ScopeGuard come([this] { --m_RewardsComing; });
    for (const auto& view : std::exchange(m_RewardViews, {}))
        view.Destroy();

    for (const auto& slot : places) {
        const std::string icon = RewardsSystem()[RewardSystemResourceType::Icon].GetResource(slot.Shown.Type);
        if (icon.empty())
            continue;
        const auto view = co_await RewardsSystem().CreateAndFillContainerByKeys(slot.ContainerKey, icon, slot.Parent);
        // This late view never entered m_RewardViews, so the newer run cannot destroy it.
        if (view && superseded.IsCancellationRequested())
            view->GetSceneObject().Destroy();
        // Packs stop at the first view that cannot be made; grid cells go on with the next reward.
        if (superseded.IsCancellationRequested() || (!view && stopAtFailure))
            co_return;
        if (view) {
            view->SetValue(slot.Shown.Amount);
            m_RewardViews.push_back(view->GetSceneObject());
        }
    }
}

void ShopPopupItemPackView::ShowInfoFields(const PaymentInfo& info)
{
    if (m_BestValueLabel)
        m_BestValueLabel.SetActive(info.InfoFields.contains(ProductInfoBestKey));
    if (m_PopularValueLabel)
        m_PopularValueLabel.SetActive(info.InfoFields.contains(ProductInfoPopularKey));
}

void ShopPopupItemPackView::ShowRewards(RewardsList rewards)
{
    // Coins go before the multiplier is worked out, or their amount would take part in the
    // minimum. RewardPlaces filters again because RewardTemplates passes it the full list.
    std::erase_if(rewards, [this](const RewardPtr& reward) { return reward->Type == CoinsRewardType(); });
    ShowMultiplier(rewards);
    CreateRewardViews(RewardPlaces(RewardsSystem(), std::move(rewards)), true);
}

std::vector<ShopPopupItemBaseView::RewardSlot> ShopPopupItemPackView::RewardPlaces(
    IRewardsSystem& system, RewardsList rewards) const
{
    std::erase_if(rewards, [this](const RewardPtr& reward) { return reward->Type == CoinsRewardType(); });
    const std::string livesContainer =
        system[RewardSystemResourceType::Container].GetResource(InfinityLivesCurrencyName, RewardViewVariant);
    const std::string otherContainer =
        m_CustomDefaultRewardContainer.empty() ? RewardViewBoostersResourcePath : m_CustomDefaultRewardContainer;
    std::vector<RewardSlot> places;
    for (const auto& reward : rewards) {
        if (reward->Type == InfinityLivesCurrencyName)
            places.push_back({*reward, livesContainer, m_InfinityLivesRewardRoot});
        else
            places.push_back({*reward, otherContainer, m_RewardsRoot});
    }
    return places;
}

void ShopPopupItemPackView::ShowMultiplier(const RewardsList& rewards)
{
    if (!m_MultText)
        return;
    SceneObject(m_MultText.Get()).SetActive(!rewards.empty());
    // The smallest amount stands for the whole pack: boosters of 3 and 5 with lives of 3600 show
    // 3. The minimum of an empty list is undefined, hence the check.
    if (!rewards.empty())
        m_MultText->SetText(FramedAmountText(m_MultTextFormat, std::ranges::min(rewards, {}, &Reward::Amount)->Amount));
}

void ShopPopupItemNoAdsPackView::UpdateView()
{
    // The base goes first, so that the shadow copies the discount text as that update leaves it.
    ShopPopupItemPackView::UpdateView();
    if (m_DiscountShadowText && DiscountText().Text)
        m_DiscountShadowText->SetText(DiscountText().Text->Text());
}

void ShopPopupItemSmallPositionView::ShowInfoFields(const PaymentInfo& info)
{
    m_OldCoinsRewardRoot.SetActive(info.OldCoins > 0);
    m_OldCoinsRewardValue->SetText(Format(m_OldCoinsRewardFormat, AmountText(info.OldCoins)));

    const Json imageKey = info.InfoFields.GetOr(ProductInfoCoinsImageKey);
    // Compared as Json, so a key that is not a string matches no picture.
    for (const auto& image : m_CoinsRoot.GetAllInChildren<CoinsImage>())
        image->Object().SetActive(imageKey == Json(image->ImageKey()));
}

void ShopPopupItemSmallPositionView::ShowRewards(RewardsList rewards)
{
    using enum RewardsType;
    // Taken while the coins are still in the list: without them RewardPlaces would choose
    // m_RewardsRoot, which is switched off when boosters stand beside coins.
    auto places = RewardPlaces(RewardsSystem(), rewards);
    const auto lives = rewards.Find(InfinityLivesCurrencyName);
    const auto coins = rewards.Find(CurrencyCoinsName);
    const bool hasCoins = coins && coins->Amount > 0;
    if (hasCoins) {
        m_BigCoinsRewardText->SetText(AmountText(coins->Amount, m_CoinsRewardTextFormat));
        m_SmallCoinsRewardText->SetText(AmountText(coins->Amount, m_SmallCoinsRewardTextFormat));
        std::erase(rewards, coins);
    }

    // Lives win over boosters: coins of 1000, lives and a booster give CoinsWithInfLives, and the
    // booster is not shown.
    if (lives && lives->Amount > 0) {
        for (const auto& label : m_InfinityLivesText)
            label->SetText(Kestrel::Template::UI::ShortDurationText(lives->Amount));
        ActivateRewardsType(hasCoins ? CoinsWithInfLives : InfLives);
        rewards.clear();
    } else if (hasCoins) {
        // The coins are already erased, so an empty list means that the product holds nothing
        // else.
        ActivateRewardsType(rewards.empty() ? Coins : BoostersWithCoins);
    } else {
        ActivateRewardsType(Boosters);
    }
    // Also called with no places, which removes the views of the rewards shown before.
    CreateRewardViews(std::move(places), false);
}

std::vector<ShopPopupItemBaseView::RewardSlot> ShopPopupItemSmallPositionView::RewardPlaces(
    IRewardsSystem&, RewardsList rewards) const
{
    // Infinite lives are shown as a time; coins by their labels; boosters beside the coins, or alone.
    const auto lives = rewards.Find(InfinityLivesCurrencyName);
    const auto coins = rewards.Find(CurrencyCoinsName);
    const bool hasCoins = coins && coins->Amount > 0;
    // Must agree with the lives check in ShowRewards, whose look for lives has both booster roots
    // switched off.
    if (lives && lives->Amount > 0)
        return {};
    std::vector<RewardSlot> places;
    for (const auto& reward : rewards) {
        if (!(hasCoins && reward == coins))
            places.push_back(
                {*reward, RewardViewSmallPositionsBoostersResourcePath, hasCoins ? m_SmallRewardsRoot : m_RewardsRoot});
    }
    return places;
}

void ShopPopupItemSmallPositionView::ActivateRewardsType(RewardsType type)
{
    using enum RewardsType;
    // Sets all the roots whatever the type, so nothing of an earlier look stays on.
    m_RewardsRoot.SetActive(type == Boosters);
    m_SmallRewardsRoot.SetActive(type == BoostersWithCoins);
    m_SmallCoinsRewardRoot.SetActive(type == BoostersWithCoins || type == CoinsWithInfLives);
    m_SmallInfinityLivesRewardRoot.SetActive(type == CoinsWithInfLives);
    m_CoinsRoot.SetActive(type == Coins);
    m_InfinityLivesRewardRoot.SetActive(type == InfLives);
}

void ShopPopupBoostersRewardContainer::OnCreate()
{
    // Stays hidden until OnViewAssigned shows it, unless the template opts out.
    if (!m_DoNotHideOnAwake)
        ViewRoot().SetActive(false);
}

void ShopPopupBoostersRewardContainer::OnSetValue(std::int64_t value)
{
    if (!m_Value)
        return;
    m_Value->SetText(Format(m_Format, value));
    // Last among its siblings, the count is drawn over the icon.
    SceneObject(m_Value.Get()).SetAsLastSibling();
}

} // namespace Features::ShopPopup
