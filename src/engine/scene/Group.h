#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Sets a part of the scene as a whole: how opaque its object and everything in it are, whether the buttons in it
/// can be used, and whether presses reach anything in it. `Group` in QML. Inside another group the opacities
/// multiply, and a group that refuses wins.
class Group : public Component {
    Q_OBJECT
    Q_PROPERTY(double alpha READ Alpha WRITE SetAlpha NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY changed)
    Q_PROPERTY(bool takesPointer READ TakesPointer WRITE SetTakesPointer NOTIFY changed)

public:
    double Alpha() const { return m_Alpha; }
    void SetAlpha(double alpha);
    /// Off: its buttons read as not interactable and click no more, but still keep presses from what lies beneath.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable);
    /// Off: presses pass through it and everything in it.
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takesPointer);
    /// All three at once.
    void Set(double alpha, bool isInteractable, bool takesPointer);

    /// No group on the object or above it refuses its buttons.
    static bool AllowsInteraction(const SceneObject& object);

signals:
    void changed();

private:
    void OnCreate() override;
    void Apply(bool wasInteractable);

    double m_Alpha = 1;
    bool m_IsInteractable = true;
    bool m_TakesPointer = true;
};

} // namespace Engine
