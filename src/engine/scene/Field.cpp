/*
 * Converts values that QML assigns to component fields into C++ ones, and a few back again. Values
 * that come wrapped from JavaScript are unwrapped first, then read as JSON, a list, a given type,
 * an object or a template. A value that doesn't fit raises an exception whose text completes the
 * sentence that `ReportBadField` begins.
 */
#include "engine/scene/Field.h"

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"

#include <QColor>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlInfo>
#include <QQuickItem>

#include <cmath>

namespace Engine::Detail {

namespace {

QVariant Unwrapped(const QVariant& value)
{
    // A value from a JavaScript expression can arrive as a QJSValue, whose wrapper would hide the
    // real type from the checks that follow.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

QObject* FieldAsObject(const QVariant& given)
{
    const QVariant value = Unwrapped(given);
    // Undefined is refused, but null passes and comes back as a null pointer, so a field can be
    // cleared on purpose.
    if (!value.isValid())
        throw ArgumentException("it is undefined");
    if (!value.isNull() && !value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        throw ArgumentException("it is not an object");
    // Done before the object is handed out, because callers go on to ask a component for its
    // `Object()`.
    Stage::Current().Life().AttachDeclared();
    return value.value<QObject*>();
}

SceneObject ObjectOf(QObject* object)
{
    // A component stands for the object it sits on, and an item for itself. Anything else, null
    // included, gives an empty object.
    const auto* component = qobject_cast<Component*>(object);
    return component ? component->Object() : SceneObject(qobject_cast<QQuickItem*>(object));
}

Json NumberAsJson(double number)
{
    // Whole numbers are stored as integers: 3.0 becomes 3, while 2.5 stays a double. Below 1e15 a
    // double holds every integer exactly, so the cast loses nothing; NaN and infinity fail the
    // first comparison and are never cast.
    const bool isWhole = std::abs(number) < 1e15 && std::trunc(number) == number;
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

} // namespace

Json FieldAsJson(const QVariant& given)
{
    const QVariant value = Unwrapped(given);
    switch (value.typeId()) {
    case QMetaType::Nullptr: return {};
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QString:
    case QMetaType::QUrl:
    case QMetaType::QColor: return value.toString().toStdString();
    case QMetaType::QPoint:
    case QMetaType::QPointF:
        return Json::Object({{"x", NumberAsJson(value.toPointF().x())}, {"y", NumberAsJson(value.toPointF().y())}});
    case QMetaType::QSize:
    case QMetaType::QSizeF:
        // A size uses the same keys as a point: 30 by 20 becomes x 30, y 20.
        return Json::Object(
            {{"x", NumberAsJson(value.toSizeF().width())}, {"y", NumberAsJson(value.toSizeF().height())}});
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Json array = Json::Array();
        // Elements are converted by the same rules, so lists and maps may nest, and one bad
        // element fails the whole value.
        for (const QVariant& element : value.toList())
            array.Add(FieldAsJson(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::Object();
        const QVariantMap members = value.toMap();
        for (auto member = members.begin(); member != members.end(); ++member)
            object[member.key().toStdString()] = FieldAsJson(member.value());
        return object;
    }
    // Whatever is left has to convert to a number, or `FieldAsType` throws.
    default: return NumberAsJson(FieldAsType(value, QMetaType::fromType<double>()).toDouble());
    }
}

QVariantList FieldAsList(const QVariant& given)
{
    const QVariant value = Unwrapped(given);
    // A string always counts as a single value, so "ab" becomes a list of one and is never taken
    // apart. Any other single value is wrapped likewise.
    const bool isList = value.typeId() != QMetaType::QString && value.canConvert<QVariantList>();
    return isList ? value.value<QVariantList>() : QVariantList{value};
}

QVariant FieldAsType(const QVariant& given, QMetaType type)
{
    QVariant value = Unwrapped(given);
    // Converts the local copy, so the caller's value keeps its type.
    if (!value.convert(type))
        throw ArgumentException(std::string("it is not a ") + type.name());
    return value;
}

Match FieldAsMatch(const QVariant& value, Cast cast, std::string_view typeName)
{
    QObject* object = FieldAsObject(value);
    if (!object)
        return {};
    // The object itself is tried first. Failing that, the search goes to the scene object it
    // stands for, so a field for a button also accepts the item that carries one.
    if (void* target = cast(object))
        return {target, object};

    const SceneObject carrier = ObjectOf(object);
    const Match match = carrier ? FindOn(carrier, cast) : Match();
    if (!match.Target)
        throw ArgumentException("it is not a " + std::string(typeName) + " and carries none");
    return match;
}

void ReadField(const QVariant& value, SceneObject& member)
{
    QObject* object = FieldAsObject(value);
    member = ObjectOf(object);
    // Tells a wrong object from a deliberate null, as both leave `member` empty.
    if (object && !member)
        throw ArgumentException("it is not an item");
}

void ReadField(const QVariant& given, SceneTemplate& member)
{
    if (const QVariant value = Unwrapped(given); value.typeId() == QMetaType::QString) {
        member = SceneTemplate(value.toString().toStdString());
        // Checked when the field is set, so a mistyped key is reported with the field's name and
        // not at first use.
        if (member && !Assets::HasTemplate(member.Key()))
            throw AssetException("there is no template \"" + member.Key() + "\"");
        return;
    }
    QObject* object = FieldAsObject(given);
    // The cast gives null for anything but a QML Component, and the check below separates that
    // from a null that was meant.
    member = SceneTemplate(qobject_cast<QQmlComponent*>(object));
    if (object && !member)
        throw ArgumentException("it is neither an asset key nor a Component");
}

QVariant JsonAsField(const Json& json)
{
    if (json.IsBool())
        return json.AsBool();
    // Numbers always go out as doubles, so an integer 3 arrives as 3.0.
    if (json.IsNumber())
        return json.AsDouble();
    return QString::fromStdString(json.AsString());
}

QVariant ShowField(const SceneObject& member)
{
    return QVariant::fromValue(member.Item());
}

void ReportBadField(const QObject& component, const char* name, const std::exception& error)
{
    // `qmlWarning` adds the component's place in its QML file to the message.
    qmlWarning(&component) << "Can't set " << name << ": " << error.what();
}

} // namespace Engine::Detail
