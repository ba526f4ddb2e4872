#include "kestrel/platform/popupmanager/PopupManager.h"

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Kestrel::Platform::PopupManager {
namespace {

std::shared_ptr<Popup> FindByName(const std::vector<std::shared_ptr<Popup>>& popups, const std::string& name)
{
    const auto found = std::ranges::find(popups, name, &Popup::Name);
    return found == popups.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<Popup>> ChildrenAmong(std::vector<std::shared_ptr<Popup>> popups, const PopupPtr& parent)
{
    std::erase_if(popups, [&](const auto& popup) { return popup->Parent() != parent; });
    return popups;
}

} // namespace

void PopupManager::SetPaused(bool paused)
{
    m_Pause = paused;
    CheckPopupsQueue();
}

PopupPtr PopupManager::ShowPopup(const std::string& name, ShowParams showParams, const std::string& parent)
{
    if (name.empty()) {
        m_Logger.Warning("Popup name is null or empty");
        return nullptr;
    }
    if (const auto open = FindByName(m_OpenPopups, name)) {
        m_Logger.Warning("Popup {0} already showing", name);
        return open;
    }

    // A parent on its way out would take the new popup's objects with it.
    auto parentPopup = FindByName(m_OpenPopups, parent);
    if (parentPopup && parentPopup->IsClosing())
        parentPopup = nullptr;

    if (const auto queued = FindByName(m_QueuedPopups, name)) {
        if (!parentPopup || queued->Parent() == parentPopup) {
            m_Logger.Warning("Popup {0} already in queue", name);
            return queued;
        }
        // An open popup that asks for it as its child, as a revive without the coins asks for the shop, waits for it;
        // queued elsewhere, behind that very popup, it would never come. The child's request takes its place.
        std::erase(m_QueuedPopups, queued);
        queued->Drop();
    }

    const auto layer = std::ranges::find(m_PopupLayers, showParams.PopupLayer, &PopupLayer::Name);
    if (layer == m_PopupLayers.end())
        throw ArgumentException("Layer " + showParams.PopupLayer + " not exist.");

    const auto popup = MakeShared<Popup>(name, *layer, std::move(showParams), parentPopup, m_Logger);
    popup->OnStateChanged.Subscribe(this, [this](const IPopup& changed) { OnPopupStateChanged.SafeInvoke(changed); });
    m_QueuedPopups.push_back(popup);
    CheckPopupsQueue();
    return popup;
}

void PopupManager::ClosePopup(const std::string& name)
{
    if (const auto popup = FindByName(m_OpenPopups, name))
        Close(popup);
    else
        AfterClose();
}

void PopupManager::AddLayer(const std::string& name, int priority)
{
    if (std::ranges::find(m_PopupLayers, name, &PopupLayer::Name) != m_PopupLayers.end())
        throw ArgumentException("Layer " + name + " already exist.");

    // Each layer is a canvas of its own at the top of the scene, so that other canvases can lie between layers.
    m_PopupLayers.push_back({name, priority, Scenes::CreateCanvas(name, priority)});
    std::ranges::stable_sort(m_PopupLayers, std::greater(), &PopupLayer::Priority);
}

void PopupManager::CheckPopupsQueue()
{
    if (m_Pause)
        return;

    std::ranges::stable_sort(m_QueuedPopups, std::greater(), &Popup::Priority);
    for (const PopupLayer& layer : m_PopupLayers) {
        // A busy layer still shows the children of its open popups, even behind others that wait for it to be free:
        // a popup that waits for its child would otherwise wait for ever.
        const bool isBusy = IsBusy(layer);
        const auto candidate = std::ranges::find_if(m_QueuedPopups,
            [&](const auto& popup) { return popup->LayerName() == layer.Name && (!isBusy || popup->Parent()); });
        if (candidate != m_QueuedPopups.end()) {
            Show(*candidate);
            return;
        }
        if (isBusy)
            return;
    }
}

bool PopupManager::IsBusy(const PopupLayer& layer) const
{
    return std::ranges::any_of(
        m_OpenPopups, [&](const auto& popup) { return popup->LayerName() == layer.Name && !popup->IsDisposed(); });
}

Task<> PopupManager::Show(std::shared_ptr<Popup> popup)
{
    m_OpenPopups.push_back(popup);
    std::erase(m_QueuedPopups, popup);

    co_await popup->Show();
    if (popup->CurrentState() == PopupState::ShowFailed)
        co_await Close(popup);
}

Task<> PopupManager::Close(std::shared_ptr<Popup> popup)
{
    if (popup->IsClosing())
        co_return;

    const PopupList closed = co_await CloseWithDescendants(popup);
    for (const auto& each : closed)
        std::erase(m_OpenPopups, each);
    AfterClose();
}

Task<PopupManager::PopupList> PopupManager::CloseWithDescendants(std::shared_ptr<Popup> popup)
{
    popup->BeginClosing();

    const PopupList queuedChildren = ChildrenAmong(m_QueuedPopups, popup);
    std::erase_if(m_QueuedPopups, [&](const auto& queued) { return queued->Parent() == popup; });
    for (const auto& child : queuedChildren)
        child->Drop();

    PopupList closed{popup};
    for (const auto& child : ChildrenAmong(m_OpenPopups, popup)) {
        if (child->IsClosing())
            co_await child->WaitDisposed();
        else
            std::ranges::copy(co_await CloseWithDescendants(child), std::back_inserter(closed));
    }
    co_await popup->ClosePopup();
    co_return closed;
}

void PopupManager::AfterClose()
{
    if (m_OpenPopups.empty() && m_QueuedPopups.empty())
        OnAllPopupsClosed.SafeInvoke();
    CheckPopupsQueue();
}

} // namespace Kestrel::Platform::PopupManager
