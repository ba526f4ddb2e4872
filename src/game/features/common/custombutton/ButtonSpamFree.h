#pragma once

#include "engine/scene/Button.h"

namespace Features::CustomButton {

/// A button that ignores clicks for a while after each. The kit's buttons are such with `spamFree: true`.
class ButtonSpamFree : public Button {
    Q_OBJECT
    /// Seconds; 0 blocks nothing.
    OPTIONAL_FIELD(float, preventClickTime, m_PreventClickTime, 0.5f)

public:
    void OnPointerClick(const PointerEvent& event) override;
    void InvokeSelfWithoutVisuals();

private:
    /// False while blocked; otherwise the blocked time begins.
    bool TryBlock();

    double m_BlockedUntil = 0;
};

/// Passes on the clicks of a button, except those that follow another too closely.
class ButtonWithoutMultiClick : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    /// Seconds.
    FIELD(float, timeClickBlocker, m_TimeClickBlocker)

public:
    Event<> ClickEvent;

    Task<> ButtonClick();

signals:
    void clicked();

private:
    void OnStart() override;

    bool m_ClickBlocker = false;
};

} // namespace Features::CustomButton
