/*
 * Declares the components that show a reward: an icon that names its currency, and containers that
 * hold the icon and the amount. A container gets its icon through AssignView and its amount
 * through SetValue, each of which stores the new state and then calls a hook for the derived
 * class. The text containers share one way of updating the label and differ only in how they write
 * the amount.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tween.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"
#include "kestrel/template/ui/TimeLeftText.h"

namespace Kestrel::Template::Features::RewardsService {

class BaseRewardIconView : public Component, public IRewardIconView {
    Q_OBJECT
    FIELD(std::string, currencyName, m_CurrencyName)

public:
    const std::string& Currency() const override { return m_CurrencyName; }
    SceneObject GetSceneObject() const override { return Object(); }
};

class BaseRewardItemViewContainer : public Component, public IRewardItemViewContainer {
    Q_OBJECT
    FIELD(SceneObject, viewRoot, m_ViewRootTransform)

public:
    // Assign the icon before the value: the text containers write nothing while there is no icon.
    void AssignView(Ref<IRewardIconView> view) override;
    SceneObject GetSceneObject() const override { return Object(); }
    std::optional<std::string> Currency() const override;
    Ref<IRewardIconView> View() const override { return m_IconView; }
    SceneObject ViewRoot() const override { return m_ViewRootTransform; }
    void SetValue(std::int64_t value) override;
    void SetValueAnimated(std::int64_t value, float countTime) override;

    std::int64_t CurrentValue() const { return m_CurrentValue; }

protected:
    // Runs after the icon is stored, so an override can already use View().
    virtual void OnViewAssigned() {}
    virtual void OnSetValue(std::int64_t value) = 0;

private:
    Ref<IRewardIconView> m_IconView;
    // Also the starting point of the next animated count.
    std::int64_t m_CurrentValue = 0;
};

/// Shows the amount as a number.
class BaseRewardItemViewTextContainer : public BaseRewardItemViewContainer {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<TextLabel>, label, m_Label)
    OPTIONAL_FIELD(std::string, labelFormat, m_LabelFormat, "#,##")
    /// Lays the container out again as soon as the text changes.
    OPTIONAL_FIELD(bool, autoSizeTextContainer, m_AutoSizeTextContainer)

protected:
    void OnSetValue(std::int64_t value) override;
    // With the default format, 1234567 becomes 1,234,567 and 0 becomes an empty text.
    virtual std::string GetLabelText() const { return AmountText(CurrentValue(), m_LabelFormat); }
};

/// Shows the amount, which is seconds, as whole hours or minutes.
class TimeRewardItemViewTextContainer : public BaseRewardItemViewTextContainer {
    Q_OBJECT

protected:
    std::string GetLabelText() const override { return UI::ShortDurationText(CurrentValue()); }
};

} // namespace Kestrel::Template::Features::RewardsService
