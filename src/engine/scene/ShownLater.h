#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace Engine {

/// What a screen may never show, made the first time it is set active and kept from then on. An item made hidden
/// costs its making, its bindings and its labels' layouts all the same, as an icon's states do, of which it shows one.
/// `ShownLater { TimerPlate { ... } }` holds the plate's template; the plate stands at the holder's origin, so that it
/// is placed as it would be without the holder, and reads what lies around it as it would.
class ShownLater : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content READ Content WRITE SetContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem* item READ Item NOTIFY made)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit ShownLater(QQuickItem* parent = nullptr);

    QQmlComponent* Content() const { return m_Content; }
    void SetContent(QQmlComponent* content);
    /// None until it is made.
    QQuickItem* Item() const { return m_Item; }
    /// Makes what it holds, once; `SceneObject::SetActive` makes it as it shows the holder.
    void Make();

signals:
    void contentChanged();
    void made();

private:
    QPointer<QQmlComponent> m_Content;
    QPointer<QQuickItem> m_Item;
};

} // namespace Engine
