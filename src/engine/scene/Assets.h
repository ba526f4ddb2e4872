#pragma once

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

#include <string>

class QQmlComponent;

namespace Engine {

/// An asset is missing or broken. The message names the key and the reason.
struct AssetException : Exception {
    using Exception::Exception;
};

/// What objects are made from: the QML file at an asset key ("Lives/MainPopup"), or an inline `Component { }`.
class SceneTemplate {
public:
    SceneTemplate() = default;
    /// The file is read at first use.
    explicit SceneTemplate(std::string key);
    explicit SceneTemplate(QQmlComponent* inlineComponent);

    explicit operator bool() const { return !m_Key.empty() || m_Inline; }
    bool operator==(const SceneTemplate& other) const
    {
        return m_Key == other.m_Key && m_Inline.Get() == other.m_Inline.Get();
    }

    /// Empty for an inline template.
    const std::string& Key() const { return m_Key; }

    /// A hidden instance that is never injected or started, for reading the template's settings.
    SceneObject Prototype() const;

    /// Lets go of the asset. Objects made from it stay.
    void Release() { *this = {}; }

    /// In a record, a template is its key.
    Json ToJson() const { return m_Key; }
    void FromJson(const Json& json) { *this = SceneTemplate(json.IsNull() ? "" : json.AsString()); }

    /// Throws AssetException.
    QQmlComponent& Compiled() const;

private:
    std::string m_Key;
    Ref<QQmlComponent> m_Inline;
};

/// Makes the template's objects as the last child of `parent` (none: a root of the current scene). On return their
/// components are injected, created and, where active, enabled; they start before they are first drawn.
/// Injection uses `container`, by default the parent's. Throws AssetException, or what an injection throws.
SceneObject Instantiate(const SceneTemplate& source, const SceneObject& parent = {}, Container* container = nullptr);
SceneObject Instantiate(std::string_view key, const SceneObject& parent = {}, Container* container = nullptr);

/// As Instantiate, on a later frame. Cancelled when the parent is destroyed meanwhile.
Task<SceneObject> InstantiateAsync(std::string key, SceneObject parent = {}, Container* container = nullptr);
/// Whether an instance comes to life shown. `Inactive`: its components are injected and created, and are enabled
/// and start only once it is activated, as for a popup that is shown once its view is ready; deactivating it once
/// alive would disable all that it had just enabled.
enum class Activation { Active, Inactive };

/// As Instantiate, with the items made over as many frames as they need, a few milliseconds of each, where nothing
/// draws or finds them; the components come to life in the frame that ends it. Completes on a later frame, and is
/// cancelled when the parent is destroyed meanwhile.
Task<SceneObject> InstantiateAcrossFrames(SceneTemplate source, SceneObject parent = {}, Container* container = nullptr,
    Activation activation = Activation::Active);

/// As Instantiate, once Qt's loading thread has compiled the template: Qt compiles what this thread asks for behind
/// whatever that thread was given before, such as the next screens, and this thread would wait for all of it. At once
/// where nothing is spread over frames, as in tests. Cancelled when the parent is destroyed meanwhile.
Task<SceneObject> InstantiateWhenCompiled(std::string key, SceneObject parent = {}, Container* container = nullptr);

/// Has `count` instances of the template made ahead, as InstantiateAcrossFrames makes them, for Instantiate to bring
/// to life: a screen that puts out many at once so spends no frame long enough to be seen on making them. Completes
/// when they are there; those that Instantiate has not taken stay for later calls.
Task<> Prepare(SceneTemplate source, int count);

/// Has the template's prototype made as InstantiateAcrossFrames makes instances, for `SceneTemplate::Prototype` to
/// find: a view that reads the settings of many templates at once so spends no frame long enough to be seen on them.
/// Throws AssetException.
Task<> PreparePrototype(SceneTemplate source);

/// A fresh instance of the template that `original` was made from, with its name, place, size and active state.
/// Without a parent it becomes the original's last sibling.
SceneObject Clone(const SceneObject& original, const SceneObject& parent = {}, Container* container = nullptr);

namespace Assets {

bool HasTemplate(std::string_view key);

/// Completes on a later frame, or fails with AssetException.
Task<SceneTemplate> LoadTemplate(std::string key);

} // namespace Assets

/// For a component on the root of a screen or template that has services of its own. The instance, and whatever
/// is later instantiated inside it, is injected from a child container that lives as long as the root.
class ISceneInstaller {
public:
    virtual ~ISceneInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Engine
