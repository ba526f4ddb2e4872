#pragma once

#include "engine/scene/Registration.h"

/// The engine's side of Registration.h.
namespace Engine::QmlTypes {

/// Readies a new engine for what was registered, and for the templates in folders named "Kit" or "Controls".
void Install(QQmlEngine& engine);

/// Tells Qt of the registered class, singleton or control of that name, once, on the game's thread: before Qt loads a
/// template that names it. Gives every template file of that name, so that what such a file names is told in turn.
const std::vector<std::string>& Introduce(std::string_view name);
/// Whether the template at the path is one of a folder named "Kit" or "Controls", which every template may name.
bool IsControl(std::string_view path);

const Detail::QmlType* Find(const QMetaObject* meta);
const Detail::QmlType* Find(const std::type_info& type);

/// Calls every `Construct` of the object's classes, base first.
void Inject(QObject& object, Container& container);

bool HasUpdate(const QObject& component);

} // namespace Engine::QmlTypes
