#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/tweens/Tween.h"

#include <QColor>

namespace Features::CustomButton {

/// Lists the pictures and labels that the ButtonWithMultipleImages on its object tints.
class ButtonWithMultipleImagesContainer : public Component {
    Q_OBJECT
    FIELD(std::vector<SceneObject>, graphics, m_Graphics)

public:
    const std::vector<SceneObject>& GetGraphics() const { return m_Graphics; }
};

/// A button that shows its state by tinting several graphics.
class ButtonWithMultipleImages : public Button {
    Q_OBJECT
    OPTIONAL_FIELD(QColor, normalColor, m_NormalColor, 255, 255, 255)
    OPTIONAL_FIELD(QColor, highlightedColor, m_HighlightedColor, 245, 245, 245)
    OPTIONAL_FIELD(QColor, pressedColor, m_PressedColor, 200, 200, 200)
    OPTIONAL_FIELD(QColor, selectedColor, m_SelectedColor, 245, 245, 245)
    OPTIONAL_FIELD(QColor, disabledColor, m_DisabledColor, 200, 200, 200, 128)
    /// Seconds of real time.
    OPTIONAL_FIELD(float, fadeDuration, m_FadeDuration, 0.1f)

public:
    /// Touch input never highlights or selects; code may.
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    void DoStateTransition(SelectionState state, bool instant);
    /// True when there is something to tint.
    bool GetGraphics();

private:
    void OnCreate() override;
    void OnEnable() override;

    SelectionState CurrentState() const;
    QColor ColorOf(SelectionState state) const;

    std::vector<SceneObject> m_CachedGraphics;
    std::vector<Tween> m_Fades;
};

} // namespace Features::CustomButton
