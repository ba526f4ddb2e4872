#pragma once

#include <QQmlInfo>
#include <QQmlListProperty>

namespace Engine {

/// The getter of a list property that takes only objects of type T, such as those declared inside a component.
template <class T>
QQmlListProperty<QObject> ObjectList(QObject* owner, QList<T*>& list)
{
    using Property = QQmlListProperty<QObject>;
    static constexpr auto listOf = [](Property* property) { return static_cast<QList<T*>*>(property->data); };
    const auto append = [](Property* property, QObject* object) {
        if (T* element = qobject_cast<T*>(object))
            listOf(property)->append(element);
        else
            qmlWarning(property->object) << "Only " << T::staticMetaObject.className() << " can be declared here";
    };
    const auto count = [](Property* property) { return listOf(property)->size(); };
    const auto at = [](Property* property, qsizetype index) -> QObject* { return listOf(property)->value(index); };
    const auto clear = [](Property* property) { listOf(property)->clear(); };
    return {owner, &list, append, count, at, clear};
}

} // namespace Engine
