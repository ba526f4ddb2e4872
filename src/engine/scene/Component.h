#pragma once

#include "engine/core/Core.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Field.h"
#include "engine/scene/Registration.h"
#include "engine/scene/SceneObject.h"

#include <QObject>
#include <QQmlParserStatus>

namespace Engine {

/// Behaviour of a scene object. Declare it inside the item it belongs to:
///
///     class CounterView : public Component {             // CounterView.h
///         Q_OBJECT
///         FIELD(Ref<Button>, addButton, m_AddButton)
///         OPTIONAL_FIELD(float, delay, m_Delay, 0.5f)
///     public:
///         void Construct(ICounter& counter);
///     private:
///         void OnStart() override;
///     };
///
///     REGISTER_QML_TYPE(CounterView)                     // CounterView.cpp
///
///     Item { CounterView { addButton: add }  TextButton { id: add } }
///
/// Its coroutines and subscriptions end when it is destroyed. An exception in a life-cycle step is logged.
class Component : public QObject, public QQmlParserStatus, public Owner {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    ~Component() override;

    const SceneObject& Object() const { return m_Object; }
    QQuickItem* Item() const { return m_Object.Item(); }

    /// A component that is switched off behaves as if its object were inactive.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_IsLive; }

signals:
    void enabledChanged();

protected:
    /// Once, active or not, when the whole template has its fields set and is injected.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled: before the object is first drawn or updated.
    virtual void OnStart() {}
    /// Every frame while enabled. Components that don't override it cost nothing per frame.
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    /// Once. Every object that is destroyed along with this one is still there.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    template <class>
    friend class Detail::Registered;

    void classBegin() final;
    void componentComplete() final;
    void EndLife();

    enum class Phase { Declared, Injected, Created, Started, Destroyed };

    SceneObject m_Object;
    std::uint64_t m_Serial = 0;
    Phase m_Phase = Phase::Declared;
    bool m_IsEnabled = true;
    bool m_IsLive = false;
};

} // namespace Engine
