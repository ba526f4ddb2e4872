/*
 * Declares the views of the daily ads popup, which work side by side and meet in the injected
 * service. Construct stores the service, and where needed the rewards system, as plain pointers:
 * the views do not own them and use them without a null check, so it has to run before OnStart and
 * both objects must outlive the views. The analytics view knows only the main view, from which it
 * takes the opening event and the display place.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/rectrebilder/RectRebuilderView.h"
#include "game/features/events/adsdailyprogress/IAdsDailyProgressService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::AdsDailyProgress {

/// The view of one reward of a chest or of the ad; its icon is the type's, or the coins' of the given size.
Task<Ref<IRewardItemViewContainer>> CreateRewardItem(
    IRewardsSystem* rewards, Reward reward, SceneObject parent, std::string coinsIcon, bool small);

/// The popup: the bar, the chests, the popup's own ad with what it gives and how many are left, and the time.
class AdsDailyProgressMainView : public Kestrel::Platform::PopupManager::PopupComponent,
                                 public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<TextLabel>, timeText, m_TimeText)
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, dailyLimitText, m_DailyLimitText)
    FIELD(SceneObject, rewardContainer, m_RewardContainer)
    FIELD(SceneTemplate, plus, m_Plus)
    FIELD(Ref<Animator>, buttonAnimator, m_ButtonAnimator)
    FIELD(Ref<RectRebilder::RectRebuilderView>, transformRebuilderView, m_TransformRebuilderView)
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, advertisingButton, m_AdvertisingButton)
    FIELD(SceneObject, rewardLoader, m_RewardLoader)

public:
    // Raised once at the end of OnStart, when the first state of the popup has been set.
    Event<> OnPopupOpened;

    void Construct(IAdsDailyProgressService& service, IRewardsSystem& rewards)
    {
        m_Service = &service;
        m_Rewards = &rewards;
    }

    // Only stores the display place; the service is not touched until OnStart.
    Task<> InitAsync(ParamMap params) override;
    // Meaningful after InitAsync. The reference is to a member and lasts no longer than the view.
    const std::string& DisplayPlace() const { return m_DisplayPlace; }

private:
    void OnStart() override;
    // Shows the loader while the service has no rewards to give, and can be called again until it
    // has.
    Task<> UpdateRewards();
    int Remaining() const;
    // Fires the trigger only when no ad is left; otherwise the button keeps its state.
    void HideStep(std::string_view trigger);
    void ShowDailyLimit();
    void AfterAd();
    void Reset();
    Task<> KeepTimeUpdated();

    IAdsDailyProgressService* m_Service = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    std::string m_DisplayPlace;
    // True from the moment building begins, not from its end, until Reset.
    bool m_IsRewardAlreadyShowed = false;
    // Everything added to the reward container at run time, plus signs included.
    std::vector<SceneObject> m_RewardContainers;
};

/// The bar: a fill and a marker for each step of progress, and the ads that each chest needs.
class AdsDailyProgressProgressBarView : public Component {
    Q_OBJECT
    FIELD(SceneObject, progressBar, m_ProgressBar)
    FIELD(std::vector<float>, stepCounts, m_StepCounts)
    FIELD(SceneObject, progressBarVfx, m_ProgressBarVfx)
    FIELD(std::vector<float>, vfxStepCounts, m_VfxStepCounts)
    FIELD(std::vector<Ref<TextLabel>>, adsTargetProgressView, m_AdsTargetProgressView)
    OPTIONAL_FIELD(float, animationSpeed, m_AnimationSpeed, 0.4f)

public:
    void Construct(IAdsDailyProgressService& service) { m_Service = &service; }

private:
    void OnStart() override;
    void OnDestroy() override;
    // Serves progress and restart alike, so a restart also moves the bar by animation. Progress
    // beyond the step list changes nothing.
    void UpdateProgress();

    IAdsDailyProgressService* m_Service = nullptr;
    // Both tweens are kept so that a newer step can replace them and OnDestroy can stop them while
    // they still run.
    Tween m_Fill;
    Tween m_Marker;
};

/// One chest with its rewards and its claim button.
class AdsDailyProgressRewardView : public Component {
    Q_OBJECT
    FIELD(int, chestNumber, m_ChestNumber)
    OPTIONAL_FIELD(std::string, coinsIconPrefix, m_CoinsIconPrefix, "Small")
    FIELD(SceneObject, rewardCoinsContainer, m_RewardCoinsContainer)
    FIELD(SceneObject, rewardBoosterContainer, m_RewardBoosterContainer)
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<Button>, claimButton, m_ClaimButton)

public:
    void Construct(IAdsDailyProgressService& service, IRewardsSystem& rewards)
    {
        m_Service = &service;
        m_Rewards = &rewards;
    }

private:
    void OnStart() override;
    Task<> BuildRewards();
    void UpdateState();
    void Reset();

    IAdsDailyProgressService* m_Service = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    // Complete has been played, or was set at the start, for a chest that is ready to claim.
    bool m_IsAlreadyCollected = false;
    // The chest already shows as claimed. It is kept apart from the flag above because a chest
    // found claimed at the start skips the ready state.
    bool m_IsAlreadyCompleted = false;
    std::vector<SceneObject> m_RewardItemViewContainers;
};

// Carries its own event name, as the sender passes no key beside the model. The quoted names in
// the record are the ones reported, so members can be renamed without changing the report.
struct AdsDailyProgressDisplayViewModel {
    static constexpr std::string_view EventName = "popup_opened";
    // The sender leaves this at its default and fills in only the place.
    std::string PopupName = "AdsDailyProgress";
    std::string PopupGamePlace;

    RECORD(As("popup_name", PopupName), As("popup_game_place", PopupGamePlace))
};

class AdsDailyProgressViewAnalytics : public Component {
    Q_OBJECT
    FIELD(Ref<AdsDailyProgressMainView>, adsDailyProgressMainView, m_MainView)

public:
    void Construct(Kestrel::Platform::Analytics::IAnalyticsManager& analytics) { m_Analytics = &analytics; }

private:
    void OnCreate() override;

    Kestrel::Platform::Analytics::IAnalyticsManager* m_Analytics = nullptr;
};

} // namespace Features::AdsDailyProgress
