#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "game/features/progress/howtoplay/IHowToPlayService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Features::HowToPlay {

/// One feature of the guide: its texts, its demonstration and its lock. One that is not configured is never locked.
class BlockButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<Animator>, animator, m_Animator)
    /// The lock opens only when the player can see all of this.
    FIELD(SceneObject, visibleRect, m_VisibleRectTransform)
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, titleLabel, m_TitleLabel)
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, lockDescriptionLabel, m_LockDescriptionLabel)
    FIELD(SceneObject, description, m_Description)
    /// Seconds.
    FIELD(float, playAnimationDuration, m_PlayAnimationDuration)
    FIELD(std::string, featureName, m_FeatureName)

public:
    Event<BlockButton&> OnClick;

    void Construct(IHowToPlayService& service) { m_Service = &service; }

    void Init();
    /// Ends when the demonstration is over or stopped.
    Task<> Play();
    void Stop();

    bool IsLocked() const;
    bool IsAnimating() const { return m_IsAnimating; }
    bool IsVisuallyLocked() const { return CanBeVisuallyLocked() && IsLocked(); }
    bool IsWaitingToUnlock() const;
    const std::string& FeatureName() const { return m_FeatureName; }

private:
    void OnCreate() override { m_FeatureInfo = m_Service->GetFeatureInfo(m_FeatureName); }
    void OnEnable() override;
    void OnDisable() override;

    bool CanBeVisuallyLocked() const { return m_FeatureInfo && m_FeatureInfo->CanBeVisuallyLocked; }
    void ShowOpen();
    void ShowLocked();
    Task<> UnlockOnScreen(CancellationToken disabled);
    bool IsOnScreen() const;

    IHowToPlayService* m_Service = nullptr;
    std::optional<FeatureInfo> m_FeatureInfo;
    CancellationTokenSource m_Unlock;
    bool m_IsAnimating = false;
};

} // namespace Features::HowToPlay
