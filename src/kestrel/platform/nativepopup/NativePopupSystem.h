#pragma once

#include "kestrel/platform/nativepopup/INativePopupSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

#include <deque>

namespace Kestrel::Platform::NativePopup {

namespace NativePopupConstants {
inline constexpr auto EnginePopupKey = "NativePopup/EnginePopup";
inline constexpr auto ParamsKey = "NativePopupParams";
} // namespace NativePopupConstants

/// A platform's own dialog. It answers, on the main thread, through one of the request's two actions.
/// The desktop has none, and shows every request in the game.
class INativePopupAdapter {
public:
    virtual ~INativePopupAdapter() = default;

    virtual void Show(NativePopupParams popupParams) = 0;
};

class NativePopupSystem : public INativePopupSystem, public Owner {
public:
    NativePopupSystem(INativePopupAdapter* adapter, PopupManager::IPopupManager& popupManager, Logger logger);

    void Show(NativePopupParams popupParams) override;
    void ShowEnginePopup(NativePopupParams popupParams) override;

private:
    struct Request {
        NativePopupParams Params;
        bool IsForPlatform = false;
    };

    void Enqueue(Request request);
    Task<> ServeQueue();
    /// False when the platform's dialog failed.
    Task<bool> AskPlatform(NativePopupParams popupParams);
    Task<> AskInGame(NativePopupParams popupParams);

    INativePopupAdapter* m_Adapter;
    PopupManager::IPopupManager& m_PopupManager;
    Logger m_Logger;
    /// The first is on screen.
    std::deque<Request> m_Requests;
};

} // namespace Kestrel::Platform::NativePopup
