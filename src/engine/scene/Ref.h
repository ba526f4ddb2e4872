#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

class QObject;

namespace Engine {

namespace Detail {
struct Watch;
std::shared_ptr<const Watch> WatchObject(QObject* object);
QObject* WatchedObject(const Watch* watch);
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
} // namespace Detail

/// A weak handle to a component, to one of its interfaces, or to an item such as a label.
/// It reads as empty once that has been destroyed, and going through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target, ObjectOf(target))
    {
    }

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Watch(other.m_Watch)
    {
    }

    /// `target` lives exactly as long as `object`.
    Ref(T* target, QObject* object) : m_Target(target), m_Watch(Detail::WatchObject(object)) {}

    T* Get() const { return Object() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!Get())
            Detail::ThrowEmptyRef(typeid(T*));
        return *m_Target;
    }

    QObject* Object() const { return Detail::WatchedObject(m_Watch.get()); }

    /// The same object under another of its types; empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        Ref<U> other;
        other.m_Target = dynamic_cast<U*>(Get());
        other.m_Watch = m_Watch;
        return other;
    }

private:
    template <class>
    friend class Ref;

    template <class U>
    static QObject* ObjectOf(U* target)
    {
        // Spelt through U, so that QObject need be complete only where a handle is made.
        return dynamic_cast<std::conditional_t<std::is_class_v<U>, QObject, void>*>(target);
    }

    T* m_Target = nullptr;
    std::shared_ptr<const Detail::Watch> m_Watch;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
