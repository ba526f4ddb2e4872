#pragma once

#include "engine/core/Record.h"
#include "engine/scene/Assets.h"

#include <QObject>
#include <QVariant>

/// Declares the member `member` of a component, which its template must set as the property `name`.
///
///     Ref<T>            a component, or the item that is a T or carries one
///     SceneObject       an item
///     SceneTemplate     an asset key, or an inline Component
///     numbers, bool, std::string, QColor, QPointF and Qt's other value types
///     enumerations      by name, in quotes
///     records           a JavaScript object: `showParams: ({PopupLayer: "Game"})`
///     std::vector<…>    a list of any of these: `stars: [first, second]`
#define FIELD(Type, name, member) \
    Q_PROPERTY(QVariant name READ FieldGet_##name WRITE FieldSet_##name REQUIRED) \
    WAYFARER_FIELD_MEMBER(Type, name, member, )

/// A field that the template may leave at its default.
#define OPTIONAL_FIELD(Type, name, member, ...) \
    Q_PROPERTY(QVariant name READ FieldGet_##name WRITE FieldSet_##name) \
    WAYFARER_FIELD_MEMBER(Type, name, member, __VA_ARGS__)

#ifdef Q_MOC_RUN
#define WAYFARER_FIELD_MEMBER(...)
#else
#define WAYFARER_FIELD_MEMBER(Type, name, member, ...) \
    QVariant FieldGet_##name() const \
    { \
        return ::Engine::Detail::ShowField(member); \
    } \
    void FieldSet_##name(const QVariant& value) \
    { \
        ::Engine::Detail::SetField(*this, #name, value, member); \
    } \
    Type member{__VA_ARGS__};
#endif

namespace Engine::Detail {

// These throw when the value does not fit.
Json FieldAsJson(const QVariant& value);
QVariantList FieldAsList(const QVariant& value);
QVariant FieldAsType(const QVariant& value, QMetaType type);
Match FieldAsMatch(const QVariant& value, Cast cast, std::string_view typeName);
void ReadField(const QVariant& value, SceneObject& member);
void ReadField(const QVariant& value, SceneTemplate& member);

QVariant JsonAsField(const Json& json);
QVariant ShowField(const SceneObject& member);
void ReportBadField(const QObject& component, const char* name, const std::exception& error);

template <class T>
constexpr bool IsQtValue = std::is_class_v<T> && QMetaTypeId2<T>::IsBuiltIn;

template <class T>
void ReadField(const QVariant& value, Ref<T>& member)
{
    const Match match = FieldAsMatch(value, &CastTo<T>, TypeName<T>());
    member = Ref<T>(static_cast<T*>(match.Target), match.Object);
}

template <class T>
void ReadField(const QVariant& value, T& member)
{
    static_assert(!std::is_pointer_v<T>, "A field holds a Ref<T> or a SceneObject, never a pointer");
    if constexpr (IsQtValue<T>)
        member = FieldAsType(value, QMetaType::fromType<T>()).template value<T>();
    else
        Populate(FieldAsJson(value), member);
}

template <class T>
void ReadField(const QVariant& value, std::vector<T>& member)
{
    member.clear();
    for (const QVariant& element : FieldAsList(value)) {
        T read{};
        ReadField(element, read);
        member.push_back(std::move(read));
    }
}

template <class T>
void SetField(const QObject& component, const char* name, const QVariant& value, T& member)
{
    try {
        ReadField(value, member);
    } catch (const std::exception& error) {
        ReportBadField(component, name, error);
    }
}

/// QML can read back the simple fields.
template <class T>
QVariant ShowField(const T& member)
{
    if constexpr (IsQtValue<T>)
        return QVariant::fromValue(member);
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return JsonAsField(member);
    else
        return {};
}

template <class T>
QVariant ShowField(const Ref<T>& member)
{
    return QVariant::fromValue(member.Object());
}

} // namespace Engine::Detail
