/*
 * Keeps requested popups in a queue and a list of open ones, and moves them from one to the other
 * as their layers allow. A new request, a finished close and a change of pause all lead to
 * CheckPopupsQueue, which picks at most one popup a call.
 */
#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/popupmanager/Popup.h"

namespace Kestrel::Platform::PopupManager {

class PopupManager : public IPopupManager, public Owner {
public:
    bool Paused() const override { return m_Pause; }
    void SetPaused(bool paused) override;
    bool HasPopups() const override { return !m_OpenPopups.empty(); }
    PopupPtr ShowPopup(const std::string& name, ShowParams showParams = {}, const std::string& parent = {}) override;
    void ClosePopup(const std::string& name) override;
    void AddLayer(const std::string& name, int priority) override;

private:
    using PopupList = std::vector<std::shared_ptr<Popup>>;

    void CheckPopupsQueue();
    bool IsBusy(const PopupLayer& layer) const;
    Task<> Show(std::shared_ptr<Popup> popup);
    Task<> Close(std::shared_ptr<Popup> popup);
    // Gives the popups it closed itself; a child already closing is awaited but left to its own
    // Close to remove.
    Task<PopupList> CloseWithDescendants(std::shared_ptr<Popup> popup);
    void AfterClose();

    Logger m_Logger = LoggerCreator::ForChannel("PopupManager");
    /// Highest priority first.
    std::vector<PopupLayer> m_PopupLayers;
    // Includes closing popups, which keep their layer busy until disposed.
    PopupList m_OpenPopups;
    PopupList m_QueuedPopups;
    bool m_Pause = false;
};

} // namespace Kestrel::Platform::PopupManager
