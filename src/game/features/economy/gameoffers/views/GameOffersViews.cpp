/*
 * Implements the components of the deal templates: reward layout, reactions to a purchase result,
 * price sizing, the win popup block, the no-ads text and an analytics report. The reward layout is
 * the involved part: SetRewards clears the old views and starts a coroutine, and a generation
 * number lets a newer call stop an older one. The purchase callbacks only react to a result they
 * know and otherwise do nothing. The price controller collects one layout report per label before
 * it changes any size.
 */
#include "game/features/economy/gameoffers/views/GameOffersViews.h"

#include "game/features/economy/gameoffers/GameOffersConstants.h"
#include "kestrel/template/offers/OffersAnalyticsTrackers.h"
#include "kestrel/template/rewardsservice/views/RewardViews.h"
#include "kestrel/template/ui/TimeLeftText.h"

namespace Features::GameOffers {

using Kestrel::Template::Features::RewardsService::RewardSystemResourceType;

REGISTER_QML_TYPE(OfferRewardSetter)
REGISTER_QML_TYPE(OfferAutoClose)
REGISTER_QML_TYPE(OfferWelcomeDealAutoClose)
REGISTER_QML_TYPE(OfferAutoPlayAnimation)
REGISTER_QML_TYPE(OfferPriceViewSizeAutoController)
REGISTER_QML_TYPE(GameOffersWinPopupSubPopupView)
REGISTER_QML_TYPE(GameOffersWinPopupDataUpdater)
REGISTER_QML_TYPE(NoAdsOfferDurationView)
REGISTER_QML_TYPE(OffersAnalyticsOpenEventView)
REGISTER_QML_TYPE(OfferRewardEmptyContainer)

namespace {

constexpr auto CoinsType = "Coins";
constexpr auto InfinityLivesType = "InfinityLives";

// Whatever is neither coins nor infinite lives counts as a booster, so a new reward type lands in
// the boosters' root without a change here.
OfferRewardSetter::RewardType TypeOf(const std::string& name)
{
    if (name == CoinsType)
        return OfferRewardSetter::RewardType::Coins;
    if (name == InfinityLivesType)
        return OfferRewardSetter::RewardType::InfLives;
    return OfferRewardSetter::RewardType::Booster;
}

} // namespace

// The multiplier text is set at once, while the coins, lives and reward views follow in
// CreateRewardViews. The view list is emptied by the exchange, so the next layout starts with none
// of the destroyed objects in it.
void OfferRewardSetter::SetRewards(const PaymentProductForPlacePtr& product)
{
    // A refresh lays the rewards out anew; the views of an earlier one go first.
    for (const SceneObject& view : std::exchange(m_RewardViews, {}))
        view.Destroy();
    if (!product || !product->Rewards)
        return;
    const auto& rewards = *product->Rewards;
    if (m_BoostersMultText) {
        // Everything but coins takes part, infinite lives included. The first amount is compared
        // with itself, so 4, 2 and 3600 give 4, then 2, then 2; with coins alone there is no value
        // and the label is hidden.
        std::optional<std::int64_t> smallest;
        for (const auto& reward : rewards) {
            if (reward.Type != CoinsType)
                smallest = std::min(smallest.value_or(reward.Amount), reward.Amount);
        }
        m_BoostersMultText->setVisible(smallest.has_value());
        if (smallest)
            m_BoostersMultText->SetText(
                m_BoostersMultTextFormat.empty() ? ToText(*smallest) : Format(m_BoostersMultTextFormat, *smallest));
    }
    // The new number makes a layout that is still running stale: if the first run holds 1 and this
    // call raises the member to 2, the first stops after its current wait.
    CreateRewardViews(product, ++m_Generation);
}

Task<> OfferRewardSetter::CreateRewardViews(PaymentProductForPlacePtr product, std::int64_t generation)
{
    // Reuses the formatter on this object if there is one, so that refreshes do not pile up
    // components.
    auto& formatter = Object().Get<Payments::PaymentItemTextFormatterComponent>()
        ? *Object().Get<Payments::PaymentItemTextFormatterComponent>()
        : *Object().Add<Payments::PaymentItemTextFormatterComponent>();
    // These record which types the product contains, not which views were made: coins with an
    // amount of zero, or a booster without an icon, still keep their root from being hidden.
    bool boosters = false, coins = false, lives = false;
    for (const auto& reward : *product->Rewards) {
        const RewardType type = TypeOf(reward.Type);
        boosters |= type == RewardType::Booster;
        coins |= type == RewardType::Coins;
        lives |= type == RewardType::InfLives;
        if (type == RewardType::Coins) {
            if (m_CoinsAmountText) {
                m_CoinsAmountText->SetText(formatter.FormatCoinsReward(reward.Amount));
                m_CoinsAmountText->setVisible(reward.Amount != 0);
            }
            continue;
        }
        const std::string icon = (*m_RewardsSystem)[RewardSystemResourceType::Icon].GetResource(reward.Type);
        if (icon.empty())
            continue;
        SceneObject parent;
        std::string container;
        if (type == RewardType::InfLives) {
            // With a text set, the remaining time replaces the reward view, so the lives root gets
            // no child.
            if (m_InfLivesText) {
                m_InfLivesText->SetText(Kestrel::Template::UI::ShortDurationText(reward.Amount));
                continue;
            }
            parent = m_InfLivesRoot;
            container = m_RewardViewInfLivesContainerPath;
        } else {
            parent = m_BoostersRoot;
            container = m_RewardViewBoostersContainerPath;
        }
        if (!parent)
            continue;
        const auto view = co_await m_RewardsSystem->CreateAndFillContainerByKeys(container, icon, parent);
        if (!view)
            continue;
        // A newer SetRewards has run during the wait. This view is not in m_RewardViews yet, so
        // that call could not destroy it, and it has to go here. Leaving at once also keeps old
        // data from hiding the roots below.
        if (generation != m_Generation) {
            view->GetSceneObject().Destroy();
            co_return;
        }
        view->SetValue(reward.Amount);
        m_RewardViews.push_back(view->GetSceneObject());
    }
    if (m_HideBoostersWhenEmpty && !boosters && m_BoostersRoot)
        m_BoostersRoot.SetActive(false);
    if (m_HideCoinsWhenEmpty && !coins && m_CoinsRoot)
        m_CoinsRoot.SetActive(false);
    if (m_HideInfLivesWhenEmpty && !lives && m_InfLivesRoot)
        m_InfLivesRoot.SetActive(false);
}

Task<> OfferAutoClose::PaymentFinished(PaymentProductForPlacePtr, std::optional<PaymentAsyncResult> result)
{
    // A missing result or another state leaves the popup open.
    if (result && result->State == PaymentAsyncResultState::Purchased)
        m_CloseButton->Close();
    return {};
}

Task<> OfferAutoPlayAnimation::PaymentFinished(PaymentProductForPlacePtr, std::optional<PaymentAsyncResult> result)
{
    if (!result)
        return {};
    // Matches the result's state against the configured entries; the first match wins, and a state
    // that is not listed leaves the animator alone.
    const auto found =
        std::ranges::find(m_AnimatorStateToKeys, result->State, &AnimatorStateToKey::PaymentAsyncResultState);
    if (found != m_AnimatorStateToKeys.end())
        m_Animator->SetTrigger(found->AnimatorKey);
    return {};
}

void OfferPriceViewSizeAutoController::OnCreate()
{
    for (const Ref<TextLabel>& price : m_Prices) {
        const TextLabel* label = price.Get();
        // With this as the context object, Qt drops the connection when the controller or the
        // label is destroyed.
        QObject::connect(price.Get(), &TextLabel::laidOut, this, [this, label] { OnLaidOut(*label); });
    }
}

void OfferPriceViewSizeAutoController::OnLaidOut(const TextLabel& label)
{
    // A label may be laid out more than once, but only its first report counts, so the number of
    // reports equals the number of different labels seen.
    if (m_Done || std::ranges::find(m_Reported, &label) != m_Reported.end())
        return;
    m_Reported.push_back(&label);
    // Zero stands for no size yet. Reports of 30, 24 and 28 leave 24.
    if (m_SmallestSize == 0 || label.FittedSize() < m_SmallestSize)
        m_SmallestSize = label.FittedSize();
    if (m_Reported.size() < m_Prices.size())
        return;
    m_Done = true;
    for (const Ref<TextLabel>& price : m_Prices) {
        // Disconnected before the size is set, because the new size may lead to another layout and
        // another signal.
        QObject::disconnect(price.Get(), &TextLabel::laidOut, this, nullptr);
        price->setProperty("size", m_SmallestSize);
    }
}

Task<> GameOffersWinPopupSubPopupView::Process()
{
    // The end is announced only after the show time, so whoever listens does not move on while the
    // block is still appearing.
    co_await Wait::Seconds(m_ShowTime);
    OnAllActionsEnded.SafeInvoke(true);
}

Task<> GameOffersWinPopupSubPopupView::Hide()
{
    co_await Wait::Seconds(m_HideTime);
    // The whole object goes once the hide time is over, so a block cannot be shown again after
    // this.
    Object().Destroy();
}

void NoAdsOfferDurationView::OnStart()
{
    const auto info = m_Config->GetDataOrDefault<std::optional<OfferNoAdsInfoRemoteConfig>>(
        GameOffersConstants::NoAdsOfferInfoRemoteConfigKey);
    if (!info || !m_Text || m_ChangeKey.empty())
        return;
    // Only the key inside the label's present text is replaced: with a duration of 7, "Off for
    // {duration}" becomes "Off for 7". Without a config, label or key the text stays as the
    // template has it.
    m_Text->SetText(Strings::Replace(m_Text->Text(), m_ChangeKey, ToText(info->DisableDuration)));
}

Task<> OffersAnalyticsOpenEventView::Initialize(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr data)
{
    // The cast gives null for empty data and for data of another kind of live operation, and then
    // nothing is reported.
    const auto* viewData = dynamic_cast<const Offers::OfferViewData*>(data.get());
    if (!viewData)
        return {};
    const auto offer = m_Offers->GetOffer(viewData->OfferId());
    Offers::OffersAnalyticsTrackers::PopupOpened opened;
    // An offer that is not found costs the event only its group; the other fields come from the
    // view data and the service's time lookup.
    opened.OfferGroup = offer ? offer->ConfigModel().Settings.Group.value_or("") : "";
    opened.OfferId = viewData->OfferId();
    opened.OfferPlace = viewData->Place();
    opened.TimeLeft = m_Offers->GetOfferTimeLeft(viewData->OfferId());
    m_Analytics->Send(Offers::OffersAnalyticsTrackers::PopupOpened::TrackerName, opened);
    return {};
}

std::optional<std::string> OfferRewardEmptyContainer::Currency() const
{
    return m_View ? std::optional(m_View->Currency()) : std::nullopt;
}

} // namespace Features::GameOffers
