/*
 * Controls how one guide block looks and plays: open, locked, or reached but still waiting for its
 * opening animation. OnEnable chooses the look from the player's level and the saved record.
 * UnlockOnScreen opens a waiting block once it is fully visible, and OnDisable cancels that wait.
 * Play and Stop share m_IsAnimating.
 */
#include "game/features/progress/howtoplay/views/BlockButton.h"

#include "engine/scene/Screen.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/progress/howtoplay/HowToPlayConstants.h"

namespace Features::HowToPlay {

using namespace HowToPlayConstants::BlockButtons;

REGISTER_QML_TYPE(BlockButton)

void BlockButton::Init()
{
    // The lock is tested at each tap. A locked feature that shows no lock has a working button,
    // but its taps are dropped here.
    m_Button->OnClick.Subscribe(this, [this] {
        if (!IsLocked())
            OnClick.SafeInvoke(*this);
    });
    m_Button->SetInteractable(!IsVisuallyLocked());
}

bool BlockButton::IsLocked() const
{
    // Testing the info first also keeps an unconfigured name from logging an error in IsUnlocked.
    return m_FeatureInfo && !m_Service->IsUnlocked(m_FeatureName);
}

bool BlockButton::IsWaitingToUnlock() const
{
    // With unlock level 5, this turns true at level 5 and false again once the animation is
    // recorded.
    return CanBeVisuallyLocked() && !IsLocked() && !m_Service->WasShownUnlockedAnimation(m_FeatureName);
}

void BlockButton::OnEnable()
{
    // Restores the open look first; ShowLocked then overrides it where needed.
    ShowOpen();
    if (IsVisuallyLocked() || IsWaitingToUnlock())
        ShowLocked();
    if (IsWaitingToUnlock())
        UnlockOnScreen(m_Unlock.Restart());
}

void BlockButton::OnDisable()
{
    m_Unlock.Cancel();
    Stop();
}

void BlockButton::ShowOpen()
{
    m_TitleLabel->UpdateView();
    m_Description.SetActive(true);
    m_LockDescriptionLabel->SetLocalizedComponentVisible(false);
}

void BlockButton::ShowLocked()
{
    // Writes past the localisation view; UpdateView in ShowOpen brings the real title back.
    m_TitleLabel->Object().Require<TextLabel>()->SetText(LockedTitleText);
    m_Animator->SetTrigger(LockedTrigger);
    // The info is present here, as both conditions that lead to this method require it.
    m_LockDescriptionLabel->SetArgs(m_FeatureInfo->UnlockLevel);
    m_LockDescriptionLabel->SetLocalizedComponentVisible(true);
    m_LockDescriptionLabel->UpdateView();
    m_Description.SetActive(false);
}

Task<> BlockButton::UnlockOnScreen(CancellationToken disabled)
{
    // The list is scrolled to its top only after its blocks have appeared.
    co_await Wait::NextFrame(disabled);
    Object().Parent().RebuildLayout();
    co_await Wait::Until([this] { return IsOnScreen(); }, disabled);

    ShowOpen();
    m_Animator->Play(UnlockAnimation);
    m_Button->SetInteractable(true);
    // Recorded last, so a block disabled before it was seen waits again next time.
    m_Service->UnlockedAnimationUpdateShown(m_FeatureName);
}

bool BlockButton::IsOnScreen() const
{
    const QRectF rect = m_VisibleRectTransform.WorldRect();
    for (SceneObject above = Object().Parent(); above; above = above.Parent()) {
        // Every clipping ancestor must contain the whole rectangle, so a half-scrolled block
        // doesn't count.
        if (above->clip() && !above.WorldRect().contains(rect))
            return false;
    }
    return rect.top() > 0 && rect.bottom() < Screen::Current().Height();
}

Task<> BlockButton::Play()
{
    m_IsAnimating = true;
    m_Animator->SetTrigger(PlayTrigger);
    // Stop ends the loop by clearing the flag. With a duration of 1 and frames of 0.4, it runs for
    // three frames.
    for (float elapsed = 0; m_IsAnimating && elapsed < m_PlayAnimationDuration; elapsed += Time::Delta())
        co_await Wait::NextFrame();
    m_IsAnimating = false;
}

void BlockButton::Stop()
{
    // The default animation would replace the locked look.
    if (IsVisuallyLocked() || IsWaitingToUnlock())
        return;
    m_IsAnimating = false;
    m_Animator->Play(DefaultAnimationName);
}

} // namespace Features::HowToPlay
