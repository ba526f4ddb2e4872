/*
 * Draws the offer's lobby icon and popup and carries out the taking of a step. The popup lays out
 * the service's window over a row of positions, of which only the first can be unlocked. A tap
 * pays a free step out at once, while for a bought one the payment widget and purchase spawner run
 * the purchase and the popup waits for its closing signal before it tries to spend the key.
 * Afterwards the reel animation plays and the whole window is laid out again. Rewards left from an
 * interrupted purchase are settled as soon as the popup starts.
 */
#include "game/features/economy/endlessoffer/views/EndlessOfferViews.h"

#include "engine/device/Preferences.h"
#include "game/features/economy/endlessoffer/EndlessOfferConstants.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"
#include "game/features/player/profile/views/ProfileControls.h"
#include "kestrel/template/offers/OffersAnalyticsTrackers.h"

namespace Features::EndlessOffer {

using namespace EndlessOfferConstants;
using namespace ShopPurchasePopup::ShopPurchasePopupSignals;

REGISTER_QML_TYPE(EndlessOfferIconView)
REGISTER_QML_TYPE(EndlessOfferChest)
REGISTER_QML_TYPE(EndlessOfferButtonHintView)
REGISTER_QML_TYPE(EndlessOfferPurchaseSpawner)
REGISTER_QML_TYPE(EndlessOfferPositionView)
REGISTER_QML_TYPE(EndlessOfferPopupView)
REGISTER_QML_TYPE(EndlessOfferPopupViewAnalytics)

Task<> EndlessOfferIconView::InitAsync(LiveOpsViews::LiveOpsViewDataPtr viewData)
{
    co_await InitializeAttachedViews(std::move(viewData));
    // The event comes only after a step is taken, so InitView is also called once by hand for the
    // first count.
    m_Service->EndlessOfferUpdated.Subscribe(this, &EndlessOfferIconView::InitView);
    InitView();
}

void EndlessOfferIconView::InitView()
{
    int free = 0;
    if (const auto window = m_Service->ExtractSteps()) {
        // Counts only the free steps that can be taken in a row: free, free, paid, free gives 2,
        // because the last one lies behind a purchase.
        for (const StepData& step : window->StepsData) {
            if (!step.IsFree())
                break;
            ++free;
        }
    }
    m_Notification.SetActive(free > 0);
    if (free > 0)
        m_NotificationAmountText->SetText(ToText(free));
}

void EndlessOfferButtonHintView::ShowHint()
{
    // Taps during a showing are ignored; the flag falls only after the hint has closed, so two
    // showings can't overlap.
    if (!m_HintShowed)
        Show();
}

Task<> EndlessOfferButtonHintView::Show()
{
    m_HintShowed = true;
    const SceneObject hint = m_Hint->Object();
    hint.SetActive(true);
    co_await Wait::Seconds(m_ShowingTime);
    // The hint may be destroyed during either wait, so it is tested again after each before it is
    // touched.
    if (!hint)
        co_return;
    m_Hint->SetTrigger("Close");
    // Gives the closing animation half a second before the object is switched off.
    co_await Wait::Seconds(0.5);
    if (!hint)
        co_return;
    hint.SetActive(false);
    m_HintShowed = false;
}

Task<> EndlessOfferPurchaseSpawner::PaymentStarted(Payments::PaymentProductForPlacePtr product)
{
    if (m_IsProductFree || !product)
        co_return;
    // The step is kept before the store is asked, so that a key that arrives finds it whenever the game ends.
    m_Service->SetRewardData(m_Rewards, product->Place);
    // The position may be laid out anew before the store answers; the answer belongs to this purchase.
    m_PurchaseRewards = m_Rewards.Clone();
    // Marks a purchase that still owes an answer. PaymentFinished and OnDestroy both take the flag
    // with exchange, so whichever comes first sends the signal and the other stays silent.
    m_HasPurchaseStarted = true;
    m_SignalBus->Fire<PurchaseStartedSignal>();
    co_await m_PurchasePopup->ShowAndWaitPopup(false);
}

Task<> EndlessOfferPurchaseSpawner::PaymentFinished(
    Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult> result)
{
    // Without its answer the purchase's popup would wait for good.
    if (!std::exchange(m_HasPurchaseStarted, false))
        return {};
    // No result at all counts as a failure, like a state other than Purchased.
    if (result && result->State == Payments::PaymentAsyncResultState::Purchased)
        m_SignalBus->Fire(PurchaseSuccessSignal{std::move(m_PurchaseRewards), false});
    else
        m_SignalBus->Fire<PurchaseFailSignal>();
    return {};
}

void EndlessOfferPurchaseSpawner::OnDestroy()
{
    // A popup that goes with its screen ends the purchase's flow, whose answer then never comes; the store's answer
    // still reaches the player, as the popup's failure text says.
    if (std::exchange(m_HasPurchaseStarted, false))
        m_SignalBus->Fire<PurchaseFailSignal>();
}

void EndlessOfferPositionView::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] { RewardButtonClicked.SafeInvoke(); });
}

// Has to be called before SetRewardView, which passes m_HasPayment on to the purchase spawner.
void EndlessOfferPositionView::SetIsPositionHasPayment(bool hasPayment)
{
    m_HasPayment = hasPayment;
    if (!hasPayment)
        m_ButtonText->SetText(FreePosition);
}

// Raising the generation also disowns containers still being created: CreateRewardViews sees the
// change and destroys them instead of adding them.
void EndlessOfferPositionView::ResetRewardsView()
{
    ++m_Generation;
    for (const SceneObject& view : std::exchange(m_RewardItemViewContainers, {}))
        view.Destroy();
}

void EndlessOfferPositionView::SetRewardView(int pathId, StepData step)
{
    ResetRewardsView();
    m_StepData = step;
    m_PositionRewardData = {.CurrentRewards = step.Rewards, .PathId = pathId};
    m_PurchaseSpawner->Init(step.Rewards, !m_HasPayment);
    // Settled before SetChest, which reads it, and before the parent for the rewards is chosen.
    m_HasChest = static_cast<int>(step.Rewards.size()) >= MinRewardCountForChest;
    const SceneObject parent = step.IsSpecialChest || m_HasChest ? m_HintContainer : m_Container;
    SetChest(step.IsSpecialChest);
    // Not awaited: the containers appear as they are ready. The step is moved away here, so it
    // must not be read after this line.
    CreateRewardViews(std::move(step), parent, m_Generation);
}

// The step is taken by value so that its reward list lives through the waits in the loop.
Task<> EndlessOfferPositionView::CreateRewardViews(StepData step, SceneObject parent, std::int64_t generation)
{
    for (const RewardPtr& reward : step.Rewards) {
        const auto view = co_await m_RewardsSystem->CreateAndFillContainer(reward->Type, parent, Currency::Variant);
        if (!view)
            continue;
        // Example: creation starts in generation 4, and the position is laid out anew during the
        // wait, making it 5. The container now belongs to an outdated step, so it is destroyed and
        // the loop ends.
        if (generation != m_Generation) {
            view->GetSceneObject().Destroy();
            co_return;
        }
        view->SetValue(reward->Amount);
        m_RewardItemViewContainers.push_back(view->GetSceneObject());
    }
}

void EndlessOfferPositionView::SetChest(bool isSpecialChest)
{
    m_InfoButton.SetActive(m_HasChest);
    // The position is reused for one step after another, so both chests are switched off before
    // one is chosen.
    m_DefaultChest->SetActive(false);
    m_SpecialChest->SetActive(false);
    if (m_HasChest)
        (isSpecialChest ? m_SpecialChest : m_DefaultChest)->SetActive(true);
}

void EndlessOfferPositionView::LockButton(bool locked)
{
    m_Button->SetInteractable(!locked);
    m_ButtonHighlight.SetActive(!locked);
    m_ButtonLock.SetActive(locked);
}

void EndlessOfferPositionView::SetActiveLoading(bool active)
{
    m_ButtonBlocker.SetActive(active);
    m_ButtonHighlight.SetActive(!active);
    m_ButtonText->setVisible(!active);
    m_Loading.SetActive(active);
}

void EndlessOfferPositionView::SetActiveInfoButton(bool active)
{
    m_InfoButton.SetActive(active && m_HasChest);
}

Task<> EndlessOfferPositionView::TryOpenChest()
{
    if (!m_HasChest)
        co_return;
    (m_StepData.IsSpecialChest ? m_SpecialChest : m_DefaultChest)->OpenChest();
    co_await Wait::Seconds(1);
}

Task<> EndlessOfferPopupView::InitAsync(ParamMap showParams)
{
    const auto data = showParams.Find<LiveOpsViews::LiveOpsViewDataPtr>(MainPopupParam);
    // Thrown early because the attached views are initialised from this data and there is no
    // default for it.
    if (!data || !*data)
        throw InvalidOperationException("The endless offer's popup needs its view data");
    return InitializeAttachedViews(*data);
}

void EndlessOfferPopupView::OnStart()
{
    m_SignalBus->Subscribe<ShopPurchasePopupClosedSignal>(
        this, [this](const ShopPurchasePopupClosedSignal&) { m_ProductPurchaseFinished = true; });
    m_CloseButton->OnClick.Subscribe(this, &EndlessOfferPopupView::Close);
    SetAvatar();
    // Comes before the check for uncollected rewards, which needs the active position that
    // InitViews sets.
    InitViews();
    CheckIfHasUncollectedRewards();
}

void EndlessOfferPopupView::Close()
{
    // The popup is closed under the name it was opened with, the Main graphic from the settings.
    m_PopupManager->ClosePopup(m_Service->Graphics().Main);
}

void EndlessOfferPopupView::SetAvatar()
{
    const Profile::ProfileAvatarData avatar = m_ProfileSystem->GetAvatarData();
    if (m_ProfilePhoto)
        m_ProfilePhoto->SetSource(avatar.Avatar);
    if (m_ProfileBackground)
        m_ProfileBackground->SetColor(Profile::ToQColor(avatar.AvatarBackground));
    const QColor theme = Profile::ToQColor(m_ProfileSystem->GetThemeColor());
    for (const Ref<Picture>& part : m_CharacterParts)
        part->SetColor(theme);
}

void EndlessOfferPopupView::SetClosable(bool closable)
{
    m_CloseButton->SetInteractable(closable);
}

// Run at the start and again after each finished step, so it first removes the click handlers and
// products of the previous layout. Without that, handlers would pile up on the reused positions
// and an old product could remain on a step that is now free.
void EndlessOfferPopupView::InitViews()
{
    for (const auto& position : m_EndlessOfferPositionViews)
        position->RewardButtonClicked.Unsubscribe(this);
    const auto window = m_Service->ExtractSteps();
    for (std::size_t index = 0; index < m_PaymentItems->ItemsCount(); ++index) {
        if (const auto item = m_PaymentItems->GetItem(index))
            item->SetProduct(nullptr);
    }
    m_CurrentActivePosition = nullptr;
    if (!window)
        return;
    bool firstCanBeTaken = true;
    for (std::size_t index = 0; index < m_EndlessOfferPositionViews.size(); ++index) {
        const auto& position = m_EndlessOfferPositionViews[index];
        // at() throws if the popup has more positions than the window has steps, so there may be
        // at most six.
        const StepData& step = window->StepsData.at(index);
        if (step.IsFree()) {
            position->SetIsPositionHasPayment(false);
        } else {
            const auto products = m_PaymentService->Database().GetProductsForPlace(*step.ProductPlace);
            const auto item = m_PaymentItems->GetItem(index);
            if (products.empty() || !products.front() || !item) {
                // Such a step can't be bought: it stays locked, and the popup closable.
                LoggerCreator::ForChannel(LoggerChannel).Error("Products cannot be null, please update RemoteConfigs.");
                // Only the first position matters here, because the others stay locked in this
                // layout anyway.
                if (index == 0)
                    firstCanBeTaken = false;
            } else {
                item->SetProduct(products.front());
            }
            position->SetIsPositionHasPayment(true);
        }
        // All positions start locked; the first is opened after the loop if its step can be taken.
        position->LockButton(true);
        position->SetRewardView(window->PathId, step);
        position->RewardButtonClicked.Subscribe(this, &EndlessOfferPopupView::OnRewardButtonClicked);
    }
    m_CurrentActivePosition = m_EndlessOfferPositionViews.front();
    if (firstCanBeTaken)
        m_CurrentActivePosition->LockButton(false);
}

void EndlessOfferPopupView::OnRewardButtonClicked()
{
    // Covers the animations too: the flag is held until FinishStep is done, so one step can't be
    // taken twice.
    if (m_StepInProgress || !m_CurrentActivePosition)
        return;
    TakeStep();
}

Task<> EndlessOfferPopupView::TakeStep()
{
    m_StepInProgress = true;
    // Clears the flag on each way out, whether by early return, by exception or after FinishStep.
    ScopeGuard idle([this] { m_StepInProgress = false; });
    // Kept in a local because InitViews, called from FinishStep, points m_CurrentActivePosition
    // elsewhere.
    const Ref<EndlessOfferPositionView> position = m_CurrentActivePosition;
    SetClosable(false);
    // Until the next step is laid out, a second tap would buy this step's key again, and nothing would spend it.
    position->LockButton(true);
    if (position->HasPayment()) {
        position->SetActiveLoading(true);
        // The signal says only that the purchase popup has closed, not how the purchase went.
        // Success is read below from whether there was a key to spend.
        co_await Wait::Until([this] { return m_ProductPurchaseFinished; });
        // The product's widget has switched its button back on by now.
        position->LockButton(true);
        bool spent = false;
        // The key, the step's rewards and the step itself reach the disk together.
        Preferences::SaveTogether([&] {
            spent = m_Service->TrySpendKeyAndCollectRewards(position->RewardData());
            // The window advances only for a spent key. After a failed or cancelled purchase the
            // same step stays first, its button is unlocked and the popup can be closed again.
            if (spent)
                m_Service->SetNextStartStep();
        });
        m_ProductPurchaseFinished = false;
        position->SetActiveLoading(false);
        if (!spent) {
            position->LockButton(false);
            SetClosable(true);
            co_return;
        }
    } else {
        Preferences::SaveTogether([&] {
            m_Service->CollectRewards(position->RewardData());
            m_Service->SetNextStartStep();
        });
    }
    co_await FinishStep(position);
}

Task<> EndlessOfferPopupView::FinishStep(Ref<EndlessOfferPositionView> position)
{
    m_Animator->SetTrigger("ReelStart");
    position->SetActiveInfoButton(false);
    co_await Wait::Seconds(2);
    co_await position->TryOpenChest();
    // Cleared once more, since a closing signal that came during the waits would let the next
    // bought step go ahead without waiting for its own purchase.
    m_ProductPurchaseFinished = false;
    co_await Wait::Seconds(0.5);
    const RewardsList rewards = position->RewardData().CurrentRewards;
    if (!rewards.empty()) {
        // The position's own containers go before the flying rewards start, so that nothing is
        // shown twice.
        position->ResetRewardsView();
        co_await m_RewardAnimationContainer->Animate(rewards.Clone());
    }
    // Read before InitViews, which lays the next step over this position and may change the
    // answer.
    const bool hadChest = position->HasChest();
    InitViews();
    if (m_CurrentActivePosition)
        m_CurrentActivePosition->SetActiveInfoButton(true);
    m_Animator->SetTrigger(hadChest ? "ReelEndChest" : "ReelEnd");
    SetClosable(true);
}

Task<> EndlessOfferPopupView::CheckIfHasUncollectedRewards()
{
    // Rewards are stored here when a purchase began but its key wasn't spent before the popup went
    // away.
    if (!m_Service->HasUncollectedRewards() || !m_CurrentActivePosition)
        co_return;
    m_StepInProgress = true;
    ScopeGuard idle([this] { m_StepInProgress = false; });
    const Ref<EndlessOfferPositionView> position = m_CurrentActivePosition;
    SetClosable(false);
    bool spent = false;
    Preferences::SaveTogether([&] {
        spent = m_Service->TrySpendKeyAndCollectRewards(position->RewardData());
        if (spent)
            m_Service->SetNextStartStep();
    });
    // No key means the purchase never went through. The attempt has dropped the stored rewards, so
    // the player simply goes on with the current step.
    if (!spent) {
        position->SetActiveLoading(false);
        SetClosable(true);
        co_return;
    }
    co_await FinishStep(position);
}

Task<> EndlessOfferPopupViewAnalytics::InitAsync(ParamMap showParams)
{
    m_OpenPlace = showParams.Find<std::string>(GamePlaceParam);
    Kestrel::Template::Features::Offers::OffersAnalyticsTrackers::PopupOpened opened;
    opened.OfferGroup = opened.OfferId = LiveOpsId;
    opened.OfferPlace = m_OpenPlace.value_or("");
    const auto parameters = opened.ToDictionary();
    m_Analytics->Send(opened.TrackerName, opened);
    // Each payment item gets the parameters of this opening, so they go along as extra arguments
    // with whatever is bought from the popup.
    for (const auto& item : m_PaymentItems) {
        if (item)
            item->UpdateProductExtraArgs(parameters);
    }
    return {};
}

} // namespace Features::EndlessOffer
