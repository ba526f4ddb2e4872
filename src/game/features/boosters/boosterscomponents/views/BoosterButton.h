#pragma once

#include "engine/scene/Button.h"
#include "game/features/boosters/boosterscomponents/IBoosterService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Features::BoostersComponents {

/// Names the level at which a locked booster opens.
class BoosterHint : public Component {
    Q_OBJECT
    FIELD(Ref<LocalizationTextView>, hintText, m_HintText)

public:
    void UpdateText(int level);
};

/// What the board's booster buttons share: one tap a second, and the hint of a locked booster.
class BoosterButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(SceneTemplate, hintTemplate, m_HintTemplate)
    /// Covers the screen while a hint is shown.
    FIELD(Ref<Button>, closeHintButton, m_CloseHintButton)

protected:
    void OnCreate() override;

    virtual bool TakesTaps() const { return true; }
    virtual void UseBooster() = 0;
    virtual void CloseHints();

    void ShowLevelHint(const IBoosterService& booster);
    void ShowHint(const SceneObject& hint);

private:
    Task<> Tapped();

    Ref<BoosterHint> m_Hint;
    bool m_ClickBlocker = false;
};

} // namespace Features::BoostersComponents
