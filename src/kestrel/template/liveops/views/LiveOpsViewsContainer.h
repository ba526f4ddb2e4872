#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"

#include <map>

namespace Kestrel::Template::Features::LiveOps::Views {

/// Fills a slot of a screen with the views of the live operations that serve it, one to each position.
/// A view that leaves the slot is kept, inactive, for its return.
class LiveOpsViewsContainer : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, graphics, m_Graphics)
    FIELD(std::vector<SceneObject>, positions, m_Positions)
    /// What stands at a position while its view loads: an inline component or an asset key.
    OPTIONAL_FIELD(SceneTemplate, loader, m_Loader)

public:
    /// Raised after each creation that was not superseded.
    Event<> ContainerUpdated;

    void Construct(ILiveOpsViewsSystem& viewsSystem) { m_ViewsSystem = &viewsSystem; }
    void SetGraphics(const std::string& graphics);

private:
    void OnCreate() override;
    Task<> CreateOrUpdateViews();
    /// False when a newer creation has taken over.
    Task<bool> PlaceViews(std::int64_t creationId);
    Task<> PlaceView(std::string liveOpsId, std::size_t position, std::int64_t creationId);
    Task<> ShowLoader(std::size_t position);
    void RemoveLoader(std::size_t position);

    ILiveOpsViewsSystem* m_ViewsSystem = nullptr;
    std::int64_t m_CreationId = 0;
    bool m_CreationInProgress = false;
    bool m_IsLoaderLoaded = false;
    std::map<std::string, Ref<ILiveOpsView>> m_SpawnedViews;
    std::map<std::size_t, SceneObject> m_SpawnedLoaders;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
