/*
 * Spawns a view from its graphics key, looks up the wanted component on it and passes the data to
 * the initialisers attached to the same object.
 */
#include "kestrel/template/liveops/views/LiveOpsView.h"

namespace Kestrel::Template::Features::LiveOps::Views {

REGISTER_QML_TYPE(LiveOpsSimpleView)

Task<> LiveOpsAbstractView::InitializeAttachedViews(LiveOpsViewDataPtr data)
{
    for (const auto& initializer : Object().GetAll<ILiveOpsViewInitializer>()) {
        // The try sits inside the loop so that a failing initialiser does not keep the later ones
        // from running.
        try {
            co_await initializer->Initialize(data);
        } catch (const std::exception& error) {
            const auto* item = data->TryGetItem<ILiveOpsViewDataItemWithId>();
            EngineLog::Error(
                Format("Exception occured while initializing liveOps view: id: {0}, message: {1}, stack: {2}",
                    item ? item->LiveOpsId() : "unknown", error.what(), Describe(error)));
        }
    }
}

// The template overload passes its lookup as a plain function pointer, so this body need not be a
// template.
Task<Ref<ILiveOpsView>> LiveOpsInstantiationHelper::InstantiateView(
    ViewFinder find, std::string graphics, SceneObject parent, LiveOpsViewDataItems items)
{
    const SceneObject object = co_await InstantiateAsync(graphics, parent);
    const Ref<LiveOpsSimpleView> view = find(object);
    if (!view) {
        // The object has already been spawned; without this it would stay in the scene while the
        // caller gets nothing.
        object.Destroy();
        LoggerCreator::ForChannel("LiveOpsInstantiationHelper")
            .Error("Couldn't find T component on the spawned object for graphics = {0}", graphics);
        co_return nullptr;
    }
    // Awaited first, so the caller receives the view only after its initialisers have run.
    co_await view->InitAsync(std::make_shared<LiveOpsSimpleViewData>(std::move(items)));
    co_return view;
}

} // namespace Kestrel::Template::Features::LiveOps::Views
