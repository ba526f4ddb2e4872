/*
 * Passes a tap through a gate to the derived class's UseBooster, and shows hints together with a
 * close button whose tap hides both.
 */
#include "game/features/boosters/boosterscomponents/views/BoosterButton.h"

namespace Features::BoostersComponents {
namespace {

constexpr float ClickBlockSeconds = 1;

} // namespace

REGISTER_QML_TYPE(BoosterHint)
REGISTER_QML_TYPE(BoosterButton)

void BoosterHint::UpdateText(int level)
{
    m_HintText->SetArgs(level);
    m_HintText->UpdateView();
}

void BoosterButton::OnCreate()
{
    m_Button->OnClick.Subscribe(this, &BoosterButton::Tapped);
    m_CloseHintButton->OnClick.Subscribe(this, &BoosterButton::CloseHints);
}

Task<> BoosterButton::Tapped()
{
    if (m_ClickBlocker || !TakesTaps())
        co_return;
    m_ClickBlocker = true;
    // Lifts the block when the task ends, even if UseBooster throws. The second is counted from
    // the return of UseBooster.
    const ScopeGuard unblock([this] { m_ClickBlocker = false; });

    UseBooster();
    co_await Wait::Seconds(ClickBlockSeconds);
}

void BoosterButton::ShowLevelHint(const IBoosterService& booster)
{
    // Made on first need, then kept and reused.
    if (!m_Hint)
        m_Hint = Instantiate(m_HintTemplate, Object()).Require<BoosterHint>();
    ShowHint(m_Hint->Object());
    // The stored level is one below the number shown: a minimum of 4 reads as 5.
    m_Hint->UpdateText(booster.GetMinLevel() + 1);
}

void BoosterButton::ShowHint(const SceneObject& hint)
{
    hint.SetActive(true);
    m_CloseHintButton->Object().SetActive(true);
}

void BoosterButton::CloseHints()
{
    m_CloseHintButton->Object().SetActive(false);
    if (m_Hint)
        m_Hint->Object().SetActive(false);
}

} // namespace Features::BoostersComponents
