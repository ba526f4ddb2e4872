#pragma once

#include "engine/core/Container.h"

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlprivate.h>

class QQmlEngine;

/// Makes a class known to QML (`import Wayfarer`) under its own name. It goes in the class's .cpp, inside its
/// namespace. A component's public `Construct` is injected, after those of its registered base classes.
/// An abstract class can be registered too, for its enumerations or its own `Construct`.
#define REGISTER_QML_TYPE(Type) REGISTER_QML_TYPE_AS(Type, nullptr)
#define REGISTER_QML_TYPE_AS(Type, name) \
    WAYFARER_AT_LOAD(::Engine::Detail::AddQmlType(::Engine::Detail::DescribeQmlType<Type>(name)))

/// One object per run, made and injected when QML first names it.
#define REGISTER_QML_SINGLETON(Type) REGISTER_QML_SINGLETON_AS(Type, nullptr)
#define REGISTER_QML_SINGLETON_AS(Type, name) WAYFARER_AT_LOAD(::Engine::Detail::AddQmlSingleton<Type>(name))

/// Runs a function on each run's new QML engine: `ON_QML_ENGINE([](QQmlEngine& engine) { … })`.
#define ON_QML_ENGINE(...) WAYFARER_AT_LOAD(::Engine::Detail::AddQmlEngineHook(__VA_ARGS__))

#define WAYFARER_AT_LOAD(...) \
    [[maybe_unused]] static const bool WAYFARER_JOIN(registered, __COUNTER__) = (__VA_ARGS__, true);
#define WAYFARER_JOIN(left, right) WAYFARER_JOIN_EXPANDED(left, right)
#define WAYFARER_JOIN_EXPANDED(left, right) left##right

namespace Engine {
class Component;
}

namespace Engine::Detail {

struct QmlType {
    const char* Name = nullptr;
    const QMetaObject* Meta = nullptr;
    const std::type_info* Type = nullptr;
    QMetaType Pointer;
    int Size = 0;
    int ParserStatusOffset = -1;
    /// Null for an abstract class.
    void (*CreateAt)(void* memory, void*) = nullptr;
    void (*Inject)(QObject&, Container&) = nullptr;
    /// Tells an inherited `Construct` from the class's own.
    const std::type_info* ConstructType = nullptr;
    bool HasUpdate = false;
};

void AddQmlType(QmlType type);
void AddQmlSingleton(const char* name, const QMetaObject& meta, QMetaType pointer, QObject* (*create)(Container&));
void AddQmlEngineHook(void (*hook)(QQmlEngine&));

/// What is really created for a registered class: it gets the last word while the object is still whole.
template <class T>
class Registered final : public T {
public:
    ~Registered() override
    {
        if constexpr (std::is_base_of_v<Component, T>)
            this->EndLife();
        QQmlPrivate::qdeclarativeelement_destructor(this);
    }

    // QML allocates more than the object's size, so a sized delete would be wrong.
    static void operator delete(void* memory) { ::operator delete(memory); }
    static void operator delete(Registered* object, std::destroying_delete_t tag)
    {
        if constexpr (std::is_base_of_v<Owner, T>) {
            Owner::operator delete(object, tag);
        } else {
            object->~Registered();
            ::operator delete(object);
        }
    }

    static constexpr bool HasUpdate()
    {
        return !requires { IsComponentsOwn(&Registered::OnUpdate); };
    }

private:
    static void IsComponentsOwn(void (Component::*)());
};

struct NamedConstruct {
    int Construct;
};

/// Naming `Construct` here is ambiguous exactly when T has one, public or not.
template <class T>
struct ConstructProbe : T, NamedConstruct {};

template <class T>
QmlType DescribeQmlType(const char* name)
{
    static_assert(!std::is_final_v<T>, "A registered class can't be final");
    static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "A registered class needs Q_OBJECT");

    QmlType type{name, &T::staticMetaObject, &typeid(T), QMetaType::fromType<T*>()};
    if constexpr (!std::is_abstract_v<T>) {
        type.Size = sizeof(Registered<T>);
        type.CreateAt = [](void* memory, void*) { ::new (memory) Registered<T>; };
        type.HasUpdate = Registered<T>::HasUpdate();
    }
    if constexpr (std::is_base_of_v<QQmlParserStatus, T>) {
        type.ParserStatusOffset = QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast();
    }
    if constexpr (requires { &T::Construct; }) {
        type.Inject = [](QObject& object, Container& container) { container.Inject(static_cast<T&>(object)); };
        type.ConstructType = &typeid(decltype(&T::Construct));
    } else {
        static_assert(requires { &ConstructProbe<T>::Construct; }, "Construct must be public, and not overloaded");
    }
    return type;
}

template <class T>
void AddQmlSingleton(const char* name)
{
    AddQmlSingleton(name, T::staticMetaObject, QMetaType::fromType<T*>(), [](Container& container) -> QObject* {
        auto object = std::make_unique<T>();
        container.Inject(*object);
        return object.release();
    });
}

} // namespace Engine::Detail
