/*
 * Tints several graphics together as one button changes state. Pressing, releasing and toggling
 * interactability start a fade, while enabling jumps straight to the right color. Each transition
 * replaces the fades of the one before it.
 */
#include "game/features/common/custombutton/ButtonWithMultipleImages.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::CustomButton {

REGISTER_QML_TYPE(ButtonWithMultipleImagesContainer)
REGISTER_QML_TYPE(ButtonWithMultipleImages)

void ButtonWithMultipleImages::OnCreate()
{
    const auto fade = [this] { DoStateTransition(CurrentState(), false); };
    connect(this, &Button::pressedChanged, this, fade);
    connect(this, &Button::interactableChanged, this, fade);
}

void ButtonWithMultipleImages::OnEnable()
{
    DoStateTransition(CurrentState(), true);
}

void ButtonWithMultipleImages::DoStateTransition(SelectionState state, bool instant)
{
    if (!GetGraphics())
        return;
    // The old fades are killed first, or they would go on pulling the same graphics towards the
    // previous color. The exchange also empties the list for the new ones.
    for (const Tween& fade : std::exchange(m_Fades, {}))
        fade.Kill();
    for (const SceneObject& graphic : m_CachedGraphics) {
        m_Fades.push_back(Tweens::Color(graphic, ColorOf(state), m_FadeDuration).SetEase(Ease::Linear).SetUnscaled());
        if (instant)
            m_Fades.back().Complete();
    }
}

bool ButtonWithMultipleImages::GetGraphics()
{
    // An empty result is not final: the container is asked again at the next transition. Once
    // filled, the list is never refreshed.
    if (m_CachedGraphics.empty()) {
        if (const auto container = Object().Get<ButtonWithMultipleImagesContainer>())
            m_CachedGraphics = container->GetGraphics();
    }
    return !m_CachedGraphics.empty();
}

ButtonWithMultipleImages::SelectionState ButtonWithMultipleImages::CurrentState() const
{
    // Disabled wins over pressed, so a button switched off while held shows the disabled color.
    if (!IsInteractable())
        return SelectionState::Disabled;
    return IsPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

QColor ButtonWithMultipleImages::ColorOf(SelectionState state) const
{
    switch (state) {
    case SelectionState::Normal: return m_NormalColor;
    case SelectionState::Highlighted: return m_HighlightedColor;
    case SelectionState::Pressed: return m_PressedColor;
    case SelectionState::Selected: return m_SelectedColor;
    case SelectionState::Disabled: return m_DisabledColor;
    }
    return Qt::white;
}

} // namespace Features::CustomButton
