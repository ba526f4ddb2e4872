#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace Engine {

/// Makes its object a button; the look is the template's. `ButtonBehaviour` in QML.
class Button : public Component, public IPointerHandler {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    Event<> OnClick;

    /// Its own switch, and no group that holds it refuses it (`Group`). A button that is not interactable still
    /// keeps presses from what lies beneath it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    /// Tells the template that a group above changed its answer.
    void RefreshInteractable();
    bool IsPressed() const { return m_IsPressed; }

    /// Raises the click without a press, interactable or not.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

signals:
    void clicked();
    void interactableChanged();
    void pressedChanged();

private:
    void SetPressed(bool isPressed);

    bool m_IsInteractable = true;
    bool m_IsPressed = false;
};

/// Keeps presses and the wheel from whatever lies beneath its object.
class ClickBlocker : public Component, public IPointerHandler {
    Q_OBJECT

public:
    /// An invisible blocker that fills `parent`, as its last child.
    static SceneObject Create(std::string_view name, const SceneObject& parent);
};

} // namespace Engine
