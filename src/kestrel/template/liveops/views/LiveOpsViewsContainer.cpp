/*
 * Fills a slot's positions with views and rebuilds them when the views system asks or the slot's
 * name changes. Each rebuild takes a number from m_CreationId, waits until the running one has
 * ended, and goes on only if no newer number exists. Because m_CreationInProgress keeps rebuilds
 * from overlapping, they can share the maps of spawned views and loaders.
 */
#include "kestrel/template/liveops/views/LiveOpsViewsContainer.h"

namespace Kestrel::Template::Features::LiveOps::Views {

REGISTER_QML_TYPE(LiveOpsViewsContainer)

void LiveOpsViewsContainer::OnCreate()
{
    m_ViewsSystem->ViewsShouldBeRefreshed.Subscribe(this, &LiveOpsViewsContainer::CreateOrUpdateViews);
    if (!m_Graphics.empty())
        CreateOrUpdateViews();
}

void LiveOpsViewsContainer::SetGraphics(const std::string& graphics)
{
    if (graphics.empty() || graphics == m_Graphics)
        return;
    m_Graphics = graphics;
    CreateOrUpdateViews();
}

Task<> LiveOpsViewsContainer::CreateOrUpdateViews()
{
    const std::int64_t creationId = ++m_CreationId;
    // If requests 2 and 3 arrive while 1 is loading a view, 1 stops after that position, 2 finds
    // itself outdated, and 3 does the work.
    co_await Wait::While([this] { return m_CreationInProgress; });
    if (creationId == m_CreationId && co_await PlaceViews(creationId))
        ContainerUpdated.SafeInvoke();
}

Task<bool> LiveOpsViewsContainer::PlaceViews(std::int64_t creationId)
{
    m_CreationInProgress = true;
    // Also runs on an early return or an exception; a flag left set would block every later
    // creation.
    const ScopeGuard done([this] { m_CreationInProgress = false; });

    std::vector<std::string> ids = m_ViewsSystem->LiveOpsForViewGraphics(m_Graphics);
    // With five ids and three positions, the last two ids get no view.
    ids.resize(std::min(ids.size(), m_Positions.size()));
    for (std::size_t position = 0; position < ids.size(); ++position) {
        try {
            co_await PlaceView(ids[position], position, creationId);
        } catch (const std::exception& error) {
            EngineLog::Error(Format("Can't create the view of {0} for {1}: {2}", ids[position], m_Graphics, error));
        }
        // The loader stays for the newer creation, which reuses or removes it.
        if (creationId != m_CreationId)
            co_return false;
        RemoveLoader(position);
    }

    // A superseded creation may have left one further down.
    for (std::size_t position = ids.size(); position < m_Positions.size(); ++position)
        RemoveLoader(position);
    for (const auto& [id, view] : m_SpawnedViews) {
        if (view && std::ranges::find(ids, id) == ids.end())
            view->ViewObject().SetActive(false);
    }
    co_return true;
}

Task<> LiveOpsViewsContainer::PlaceView(std::string liveOpsId, std::size_t position, std::int64_t creationId)
{
    // The lookup adds an empty entry for a new id, so users of m_SpawnedViews have to check for
    // null.
    if (const Ref<ILiveOpsView> existing = m_SpawnedViews[liveOpsId]) {
        existing->ViewObject().SetParent(m_Positions[position], Keep::LocalPosition);
        existing->ViewObject().SetActive(true);
        co_return;
    }

    co_await ShowLoader(position);
    if (creationId != m_CreationId)
        co_return;

    const Ref<ILiveOpsView> view = co_await m_ViewsSystem->DisplayView(liveOpsId, m_Graphics, m_Positions[position]);
    m_SpawnedViews[liveOpsId] = view;
    // Outdated while loading: the view is kept for reuse, but hidden until a creation places it.
    if (view && creationId != m_CreationId)
        view->ViewObject().SetActive(false);
}

Task<> LiveOpsViewsContainer::ShowLoader(std::size_t position)
{
    if (!m_Loader || m_SpawnedLoaders.contains(position))
        co_return;
    if (!m_Loader.Key().empty() && !m_IsLoaderLoaded) {
        m_Loader = co_await Assets::LoadTemplate(m_Loader.Key());
        m_IsLoaderLoaded = true;
    }
    m_SpawnedLoaders.emplace(position, Instantiate(m_Loader, m_Positions[position]));
}

void LiveOpsViewsContainer::RemoveLoader(std::size_t position)
{
    if (const auto loader = m_SpawnedLoaders.extract(position))
        loader.mapped().Destroy();
}

} // namespace Kestrel::Template::Features::LiveOps::Views
