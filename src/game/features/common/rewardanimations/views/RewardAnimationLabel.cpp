/*
 * Shows a counter's amount without the part that is still in flight. SetValue stores the type and
 * target and shows what has landed; a CountAnimation signal starts Count, which waits and then
 * tweens up to the target. News from the animation service redraws the text, but a reset leaves a
 * running tween alone.
 */
#include "game/features/common/rewardanimations/views/RewardAnimationLabel.h"

#include "game/features/common/rewardanimations/RewardAnimationConstants.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::RewardAnimations {
namespace {

using RewardAnimationSignals::CountAnimation;

constexpr float CountSeconds = 1;

} // namespace

REGISTER_QML_TYPE(RewardAnimationLabel)

void RewardAnimationLabel::Construct(IRewardAnimationService& animations, SignalBus& signalBus)
{
    m_Animations = &animations;
    m_SignalBus = &signalBus;
}

void RewardAnimationLabel::SetValue(std::string type, std::int64_t amount, std::string format)
{
    m_Type = std::move(type);
    m_ToAmount = amount;
    m_Format = std::move(format);

    ShowLanded();
}

void RewardAnimationLabel::ShowLanded()
{
    if (m_Type.empty())
        return;
    const auto landed = m_Animations->GetAmountDifference(m_Type, m_ToAmount);
    // Anything outside 0 to target - 1 means nothing is held back. With a target of 150, a landed
    // amount of 100 shows 100, while -1 or 150 shows 150.
    Show(landed >= 0 && landed < m_ToAmount ? landed : m_ToAmount);
}

void RewardAnimationLabel::OnCreate()
{
    m_Animations->OnAmountsReset.Subscribe(this, &RewardAnimationLabel::OnAmountsReset);
    m_Animations->OnHeldBack.Subscribe(this, &RewardAnimationLabel::ShowLanded);
}

void RewardAnimationLabel::OnEnable()
{
    m_SignalBus->Subscribe<CountAnimation>(this, [this](const CountAnimation& signal) { Count(signal.Delay); });
}

void RewardAnimationLabel::OnDisable()
{
    m_SignalBus->Unsubscribe<CountAnimation>(this);
}

Task<> RewardAnimationLabel::Count(float delay)
{
    // A new count replaces the one before. The older coroutine finds its token cancelled after its
    // next wait and stops before it can write to the text.
    const CancellationToken superseded = m_Counting.Restart();
    m_Tween.Kill();
    co_await Wait::Seconds(delay);
    superseded.ThrowIfCancellationRequested();

    const auto from = m_Animations->GetAmountDifference(m_Type, m_ToAmount);
    m_IsNotedCounted = from >= 0;
    if (m_IsNotedCounted) {
        m_Tween = Tweens::Value(this, from, m_ToAmount, CountSeconds, [this](std::int64_t amount) { Show(amount); });
        co_await m_Tween;
        superseded.ThrowIfCancellationRequested();
    }

    // Meanwhile the balance may have changed, or the rewards of the next flight may have been noted.
    if (m_IsNotedCounted)
        Show(m_ToAmount);
    else
        ShowLanded();
}

// With the default delay a flight ends at 1.6 seconds, while the count runs from 1 to 2. The tween
// then goes on, and the cleared flag makes Count finish with ShowLanded.
void RewardAnimationLabel::OnAmountsReset()
{
    m_IsNotedCounted = false;
    if (!m_Tween.IsActive())
        ShowLanded();
}

void RewardAnimationLabel::Show(std::int64_t amount)
{
    m_Text->SetText(AmountText(amount, m_Format));
}

} // namespace Features::RewardAnimations
