/*
 * Turns templates into live scene objects in two stages. First the items are made from the
 * compiled QML while their components are captured, still asleep; then `BringInstanceToLife` puts
 * the root under its holder, records its source and container, runs the installers and wakes the
 * components. The synchronous calls do both stages in one go, taking an instance made ahead by the
 * incubator if there is one, while the asynchronous ones first wait for the compiler, the
 * incubator or both. A prototype stops after the first stage. Parents and containers handed to a
 * coroutine have to be kept or checked again after its waits.
 */
#include "engine/scene/Assets.h"

#include "engine/core/Resources.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Engine {

using Detail::Node;

namespace {

/// The containers made for screens, which the objects injected from them own together.
class ChildContainers {
public:
    std::shared_ptr<Container> Create(const std::shared_ptr<Container>& parent)
    {
        // Dropping the dead entries at each creation keeps the list from growing with every screen
        // ever made.
        std::erase_if(m_Living, [](const auto& container) { return container.expired(); });
        // The child holds a plain pointer to its parent, so the deleter keeps the parent until the
        // child is deleted. The explicit reset matters: the deleter lives in the control block,
        // which the weak pointer in `m_Living` preserves after the container is gone, and the
        // parent would otherwise stay alive until that entry is erased.
        std::shared_ptr<Container> child(new Container(parent.get()), [kept = parent](Container* container) mutable {
            delete container;
            kept.reset();
        });
        m_Living.push_back(child);
        return child;
    }

    /// Any other container is merely referred to.
    std::shared_ptr<Container> Share(Container& container) const
    {
        // Looks the container up by address, so that a plain reference to a screen's container
        // turns back into a share in its ownership.
        for (const auto& living : m_Living) {
            if (auto shared = living.lock(); shared.get() == &container)
                return shared;
        }
        // Aliases an empty owner: the pointer can be used but keeps nothing alive, so the
        // container must outlive whoever holds it.
        return {std::shared_ptr<void>(), &container};
    }

private:
    std::vector<std::weak_ptr<Container>> m_Living;
};

[[noreturn]] void Fail(const SceneTemplate& source, const QString& reason)
{
    // An inline template has no key to name, so the message says only what kind it is.
    const std::string name = source.Key().empty() ? "An inline template" : "Template \"" + source.Key() + "\"";
    throw AssetException(name + " failed to load: " + reason.trimmed().toStdString());
}

/// The template's items, complete but with their components not yet alive.
SceneObject CreateItems(const SceneTemplate& source, QQuickItem& parent)
{
    QQmlComponent& compiled = source.Compiled();
    // An inline component is created in the context it was declared in, so that it can see the ids
    // and properties around it. Without such a context the engine's root context serves.
    QQmlContext* context =
        compiled.creationContext() ? compiled.creationContext() : Stage::Current().Qml().rootContext();
    // Until `release` below the pointer owns the object, so a failed creation deletes it on the
    // way out.
    std::unique_ptr<QObject> object(compiled.beginCreate(context));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        // Without this the QML engine's garbage collector could claim the item. The parents are
        // set between `beginCreate` and `completeCreate`, so bindings that read the parent find it
        // when they are first evaluated.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    // Qt requires every begun creation to be completed, even for a root that is not an item and is
    // about to be rejected.
    if (object)
        compiled.completeCreate();

    // Checked only after completion, since that can add errors of its own.
    if (compiled.isError() || !item) {
        // The reason is copied out first, so that nothing reads `compiled` once the template has
        // been forgotten.
        const QString reason = compiled.isError() ? compiled.errorString() : QStringLiteral("its root is not an item");
        Stage::Current().ForgetTemplate(source.Key());
        Fail(source, reason);
    }
    // From here the parent set above owns the item.
    object.release();
    return item;
}

void InstallBindings(const SceneObject& root)
{
    // A root without installers keeps the container it shares; only one with installers pays for a
    // child container.
    const auto installers = root.GetAll<ISceneInstaller>();
    if (installers.empty())
        return;
    const auto node = Node::Of(*root.Item());
    // The child replaces the node's container before any installer runs, so the bindings land in
    // the child and the outer container stays as it was. The previous one becomes its parent and
    // is kept alive by it.
    node->Injector = Static<ChildContainers>().Create(node->Injector);
    for (const auto& installer : installers)
        installer->InstallBindings(*node->Injector);
}

} // namespace

SceneObject Detail::InstantiatePrepared(const SceneTemplate& source, const SceneObject& parent, Container* container,
    const std::function<void(const SceneObject&)>& prepare)
{
    const FrameCosts::Meter meter("make", source.Key().empty() ? "(inline)" : source.Key());
    // Instances made ahead are found by key, so an inline template, which has none, is always made
    // on the spot.
    if (auto prepared = source.Key().empty() ? std::nullopt : Stage::Current().Incubator().TakePrepared(source.Key()))
        return BringInstanceToLife(source, prepared->Root, prepared->Components, parent, container, prepare);
    QQuickItem& holder = Stage::Current().HolderFor(parent);
    SceneObject root;
    // `Capture` collects the components declared while the items are made, so that they can be
    // woken later, once container and bindings are in place.
    const auto components = Stage::Current().Life().Capture([&] { root = CreateItems(source, holder); });
    return BringInstanceToLife(source, root, components, parent, container, prepare);
}

// The last stage of every instance, whether made on the spot or ahead. The order counts: place,
// source and container come first, then `prepare`, then the installers, and the components wake
// last, so that they see all of it. If any step throws, the half-made root is destroyed and the
// exception goes on to the caller.
SceneObject Detail::BringInstanceToLife(const SceneTemplate& source, const SceneObject& root,
    const std::vector<QPointer<Component>>& components, const SceneObject& parent, Container* container,
    const std::function<void(const SceneObject&)>& prepare)
{
    Lifecycle& life = Stage::Current().Life();
    try {
        QQuickItem& holder = Stage::Current().HolderFor(parent);
        // Items from `CreateItems` are already under this holder; those made ahead still have to
        // move.
        if (root->parentItem() != &holder) {
            root->setParent(&holder);
            root->setParentItem(&holder);
        }
        const auto node = Node::Of(*root.Item());
        node->Source = source;
        // The default container is asked for after the move, so it is the one that applies at the
        // new place.
        node->Injector = Static<ChildContainers>().Share(container ? *container : root.GetContainer());
        // Runs while the components still sleep, so a root deactivated here is never enabled first
        // and then disabled.
        if (prepare)
            prepare(root);
        InstallBindings(root);
        life.BringToLife(components);
    } catch (...) {
        life.DestroyNow(root);
        throw;
    }
    return root;
}

SceneTemplate::SceneTemplate(std::string key) : m_Key(std::move(key))
{
}

SceneTemplate::SceneTemplate(QQmlComponent* inlineComponent) : m_Inline(inlineComponent)
{
}

QQmlComponent& SceneTemplate::Compiled() const
{
    // An inline component is used as it is; only a key goes through the stage's compilation.
    if (m_Inline)
        return *m_Inline;
    if (m_Key.empty())
        throw AssetException("The template is not set");

    const FrameCosts::Meter meter("compile", m_Key);
    QQmlComponent* compiled = Stage::Current().CompileTemplate(m_Key);
    // A null result means a missing file; a component that is not ready means a file with errors.
    if (!compiled)
        Fail(*this, QStringLiteral("there is no such asset"));
    if (!compiled->isReady())
        Fail(*this, compiled->errorString());
    return *compiled;
}

namespace {

/// The holder is in no window, so nothing in it is ever drawn or comes to life.
QQuickItem& PrototypeHolder(QQmlComponent& compiled)
{
    // The holder is a direct child of the compiled component, so it needs no registry and dies,
    // prototype included, with that component.
    auto* holder = compiled.findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new QQuickItem;
        holder->setParent(&compiled);
    }
    return *holder;
}

} // namespace

SceneObject SceneTemplate::Prototype() const
{
    QQuickItem& holder = PrototypeHolder(Compiled());
    // Made once and then reused: the holder's first child is the prototype for all later calls.
    // The captured components are dropped, which is why they never wake.
    if (holder.childItems().empty())
        Stage::Current().Life().Capture([&] { CreateItems(*this, holder); });
    return holder.childItems().constFirst();
}

Task<> PreparePrototype(SceneTemplate source)
{
    if (!PrototypeHolder(source.Compiled()).childItems().empty())
        co_return;
    // Its components never come to life.
    auto made = co_await Stage::Current().Incubator().Make(source, {});
    // Looked up again after the wait instead of being carried across it, since `Prototype` may
    // have filled the holder or the template may have been compiled anew.
    QQuickItem& holder = PrototypeHolder(source.Compiled());
    if (!holder.childItems().empty())
        co_return; // made meanwhile; this one goes with its holder
    made.Root->setParent(&holder);
    made.Root->setParentItem(&holder);
}

SceneObject Instantiate(const SceneTemplate& source, const SceneObject& parent, Container* container)
{
    return Detail::InstantiatePrepared(source, parent, container, nullptr);
}

SceneObject Instantiate(std::string_view key, const SceneObject& parent, Container* container)
{
    return Instantiate(SceneTemplate(std::string(key)), parent, container);
}

namespace {

/// Where frames are shared, Qt's loading thread compiles a template that is not yet while the frames go on, so that
/// its first use does not compile it in a frame: 1 to 2 ms each of a reward's container and its icon.
Task<> CompiledAcrossFrames(std::string key)
{
    // The window's first frame makes the first scene, which has nothing to show while it waits.
    if (!Stage::Current().Incubator().SharesFrames() || Stage::Current().SceneName().empty())
        co_return;
    // No outcome is checked here. A template that fails to compile is reported by `Compiled` when
    // the caller goes on to use it.
    Stage::Current().PrepareTemplate(key);
    co_await Wait::Until([&key] { return !Stage::Current().IsPreparingTemplate(key); });
}

} // namespace

Task<SceneObject> InstantiateAsync(std::string key, SceneObject parent, Container* container)
{
    // Remembered before the first wait, because a parent destroyed later must cancel the call,
    // while a call without a parent goes on.
    const bool hadParent = parent != nullptr;
    const auto kept = container ? Static<ChildContainers>().Share(*container) : nullptr;
    co_await Wait::NextFrame();
    co_await CompiledAcrossFrames(key);
    // Checked before handing over, because `InstantiateAcrossFrames` notes afresh whether there is
    // a parent and would not take an earlier loss for a cancellation.
    if (hadParent && parent.IsDestroyed())
        throw OperationCanceled();
    co_return co_await InstantiateAcrossFrames(SceneTemplate(std::move(key)), parent, container);
}

Task<SceneObject> InstantiateAcrossFrames(
    SceneTemplate source, SceneObject parent, Container* container, Activation activation)
{
    // A parent that has gone before the call is the caller's mistake, not a cancellation.
    const bool hadParent = parent != nullptr;
    // A screen's container would otherwise go with the screen during the wait.
    const auto kept = container ? Static<ChildContainers>().Share(*container) : nullptr;
    auto made = co_await Stage::Current().Incubator().Make(source, parent);
    co_await DrawElementsAhead(made.Root);
    // Waking happens within a single frame, so each instance asks for its turn and tries again on
    // the next frame until it gets one.
    while (!Detail::AheadShare::TakeAwakening())
        co_await Wait::NextFrame();
    // Comes after the last wait; from here to the end nothing suspends, so the parent can't vanish
    // in between.
    if (hadParent && parent.IsDestroyed())
        throw OperationCanceled();
    const FrameCosts::Meter meter("awaken", source.Key());
    const auto deactivate = [](const SceneObject& root) { root.SetActive(false); };
    co_return Detail::BringInstanceToLife(source, made.Root, made.Components, parent, container,
        activation == Activation::Inactive ? std::function<void(const SceneObject&)>(deactivate) : nullptr);
}

Task<SceneObject> InstantiateWhenCompiled(std::string key, SceneObject parent, Container* container)
{
    const bool hadParent = parent != nullptr;
    const auto kept = container ? Static<ChildContainers>().Share(*container) : nullptr;
    // Only the compilation is spread out. The items are then made in one go, in the frame that
    // resumes here.
    co_await CompiledAcrossFrames(key);
    if (hadParent && parent.IsDestroyed())
        throw OperationCanceled();
    co_return Instantiate(key, parent, container);
}

Task<> Prepare(SceneTemplate source, int count)
{
    return Stage::Current().Incubator().Prepare(std::move(source), count);
}

SceneObject Clone(const SceneObject& original, const SceneObject& parent, Container* container)
{
    // `BringInstanceToLife` sets the source on an instance's root, so an item inside a template
    // can't be cloned by itself.
    const auto node = Node::Of(*original.operator->());
    if (!node->Source)
        throw InvalidOperationException(
            "Scene object \"" + original.Path() + "\" was not made from a template, so it can't be cloned");

    // A parent that was given but has expired is passed on as it is. Falling back to the
    // original's parent is only for a call that named none.
    const SceneObject holder = parent || parent.IsExpired() ? parent : SceneObject(original->parentItem());
    return Detail::InstantiatePrepared(
        node->Source, holder, container ? container : &original.GetContainer(), [&](const SceneObject& copy) {
            // Applied before the components wake, so the copied active state decides whether they
            // are enabled at all. Anything else changed on the original since it was made is not
            // carried over.
            copy.SetName(original.Name());
            copy.SetPosition(original.Position());
            copy.SetSize(original.Size());
            copy->setScale(original->scale());
            copy->setRotation(original->rotation());
            copy.SetActive(original.IsActiveSelf());
        });
}

bool Assets::HasTemplate(std::string_view key)
{
    // "Lives/MainPopup" is looked up as "Lives/MainPopup.qml".
    return Resources::Exists(std::string(key) + ".qml");
}

Task<SceneTemplate> Assets::LoadTemplate(std::string key)
{
    co_await Wait::NextFrame();
    co_await CompiledAcrossFrames(key);
    SceneTemplate loaded(std::move(key));
    // Called for its exception: a missing or broken template fails this task and not some later
    // use.
    loaded.Compiled();
    co_return loaded;
}

} // namespace Engine
