#pragma once

#include "engine/scene/Registration.h"

/// The engine's side of Registration.h.
namespace Engine::QmlTypes {

/// Tells a new engine of everything that was registered, and of the templates in folders named "Kit" or "Controls".
void Install(QQmlEngine& engine);

const Detail::QmlType* Find(const QMetaObject* meta);
const Detail::QmlType* Find(const std::type_info& type);

/// Calls every `Construct` of the object's classes, base first.
void Inject(QObject& object, Container& container);

bool HasUpdate(const QObject& component);

} // namespace Engine::QmlTypes
