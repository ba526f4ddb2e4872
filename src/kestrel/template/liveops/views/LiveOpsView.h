#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"
#include "kestrel/template/liveops/viewssystem/LiveOpsViewData.h"

namespace Kestrel::Template::Features::LiveOps::Views {

class LiveOpsAbstractView : public Component, public ILiveOpsView {
    Q_OBJECT

public:
    SceneObject ViewObject() const override { return Object(); }

protected:
    /// Hands the data to the initialisers on this object, one after another. One that fails is logged.
    Task<> InitializeAttachedViews(LiveOpsViewDataPtr data);
};

/// The root component of an icon:
///
///     LobbyIcon { id: root; LiveOpsSimpleView {}  LiveOpsMainPopupOpenButton { button: root }  LiveOpsViewTimer {
///     text: root.label } }
class LiveOpsSimpleView : public LiveOpsAbstractView {
    Q_OBJECT

public:
    virtual Task<> InitAsync(LiveOpsViewDataPtr viewData) { return InitializeAttachedViews(std::move(viewData)); }
};

namespace LiveOpsInstantiationHelper {

using ViewFinder = Ref<LiveOpsSimpleView> (*)(const SceneObject&);

Task<Ref<ILiveOpsView>> InstantiateView(
    ViewFinder find, std::string graphics, SceneObject parent, LiveOpsViewDataItems items);

/// Makes the template at the asset key `graphics` and initialises the T on its root. Empty when it has none.
template <std::derived_from<LiveOpsSimpleView> T = LiveOpsSimpleView>
Task<Ref<ILiveOpsView>> InstantiateView(
    std::string graphics, SceneObject parent, LiveOpsViewDataItems optionalItems = {})
{
    const ViewFinder find = [](const SceneObject& object) -> Ref<LiveOpsSimpleView> { return object.Get<T>(); };
    return InstantiateView(find, std::move(graphics), std::move(parent), std::move(optionalItems));
}

template <std::derived_from<LiveOpsSimpleView> T = LiveOpsSimpleView>
Task<Ref<ILiveOpsView>> InstantiateViewWithId(std::string liveOpsId, std::string graphics, SceneObject parent)
{
    return InstantiateView<T>(
        std::move(graphics), std::move(parent), {std::make_shared<LiveOpsSimpleDataItemWithId>(std::move(liveOpsId))});
}

} // namespace LiveOpsInstantiationHelper
} // namespace Kestrel::Template::Features::LiveOps::Views
