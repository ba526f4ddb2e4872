/*
 * Keeps a container's current value and puts it into its label, either at once or by counting to
 * it.
 */
#include "kestrel/template/rewardsservice/views/RewardViews.h"

namespace Kestrel::Template::Features::RewardsService {

REGISTER_QML_TYPE(BaseRewardIconView)
REGISTER_QML_TYPE(BaseRewardItemViewTextContainer)
REGISTER_QML_TYPE(TimeRewardItemViewTextContainer)

void BaseRewardItemViewContainer::AssignView(Ref<IRewardIconView> view)
{
    m_IconView = std::move(view);
    OnViewAssigned();
}

std::optional<std::string> BaseRewardItemViewContainer::Currency() const
{
    return m_IconView ? std::optional(m_IconView->Currency()) : std::nullopt;
}

void BaseRewardItemViewContainer::SetValue(std::int64_t value)
{
    // Stored first, because the label text is made from the stored value and not from the
    // argument.
    m_CurrentValue = value;
    OnSetValue(value);
}

void BaseRewardItemViewContainer::SetValueAnimated(std::int64_t value, float countTime)
{
    // Starts from the value reached so far and ends by setting the exact target.
    Tweens::Value(this, m_CurrentValue, value, countTime, [this](std::int64_t step) {
        SetValue(step);
    }).OnComplete(this, [this, value] { BaseRewardItemViewContainer::SetValue(value); });
}

void BaseRewardItemViewTextContainer::OnSetValue(std::int64_t)
{
    // The value is kept even when there is no icon or label to show it.
    if (!View() || !m_Label)
        return;
    m_Label->SetText(GetLabelText());
    if (m_AutoSizeTextContainer)
        Object().RebuildLayout();
}

} // namespace Kestrel::Template::Features::RewardsService
