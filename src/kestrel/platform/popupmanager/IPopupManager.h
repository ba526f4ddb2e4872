#pragma once

#include "engine/core/Core.h"
#include "engine/core/ParamMap.h"
#include "kestrel/platform/navigator/LoadType.h"

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Kestrel::Platform::PopupManager {

using Platform::LoadType;

/// The layers that exist from the start; features add their own.
namespace PopupLayers {
inline constexpr auto Game = "Game";
inline constexpr auto System = "System";
} // namespace PopupLayers

enum class PopupState {
    PreLoading, ///< Queued.
    ViewLoading,
    ViewInitializing,
    ViewShowing,
    ViewShown,
    Hiding,
    Disposing,
    Disposed, ///< Closed. Every popup ends here.
    ShowFailed, ///< Showing or hiding failed; disposal follows.
};

/// How one popup is requested.
struct ShowParams {
    std::string PopupLayer = "Default";
    int Priority = 0;
    LoadType ViewLoadType = LoadType::WithLoader;
    LoadType InitLoadType = LoadType::WithLoader;
    std::string CustomLoader = "Loaders/Default Loader";
    ParamMap CustomParams = {};

    RECORD(PopupLayer, Priority, ViewLoadType, InitLoadType, CustomLoader)

    /// On the given layer, with the default loader.
    static ShowParams On(std::string layer, ParamMap customParams = {})
    {
        return {.PopupLayer = std::move(layer), .CustomParams = std::move(customParams)};
    }

    /// On the given layer, with no loader: `ShowParams::Silent("Game", {{"place", place}})`.
    static ShowParams Silent(std::string layer, ParamMap customParams = {})
    {
        return {.PopupLayer = std::move(layer),
            .ViewLoadType = LoadType::Silent,
            .InitLoadType = LoadType::Silent,
            .CustomParams = std::move(customParams)};
    }
};

class IPopup;
using PopupPtr = std::shared_ptr<IPopup>;

/// The handle of one requested popup. It outlives the popup's view.
class IPopup {
public:
    virtual ~IPopup() = default;

    /// The asset key of its template.
    virtual const std::string& Name() const = 0;
    virtual PopupPtr Parent() const = 0;
    virtual PopupState CurrentState() const = 0;

    /// Empty before the template has loaded and after disposal.
    virtual SceneObject PopupSceneObject() const = 0;

    /// Completes on the first frame that finds the popup Disposed.
    virtual Task<> WaitDisposed() = 0;

    bool IsDisposed() const { return CurrentState() == PopupState::Disposed; }
};

/// Shows popups by asset key on named layers, one at a time on each layer. A busy layer holds back those below it.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    /// While paused, requests are only queued.
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;

    /// Counts popups that are loading, shown or closing, but not queued ones.
    virtual bool HasPopups() const = 0;

    /// Gives the existing popup when the name is open or queued, and null for an empty name. Throws for an unknown
    /// layer. `parent` names an open popup to show this one over, and to close it with.
    virtual PopupPtr ShowPopup(const std::string& name, ShowParams showParams = {}, const std::string& parent = {}) = 0;

    /// Runs on by itself. A popup that is only queued stays queued.
    virtual void ClosePopup(const std::string& name) = 0;

    virtual void AddLayer(const std::string& name, int priority) = 0;

    Event<const IPopup&> OnPopupStateChanged;
    /// Nothing is open and nothing is queued any more.
    Event<> OnAllPopupsClosed;
};

/// The component on the root of every popup template.
class IPopupView {
public:
    virtual ~IPopupView() = default;

    virtual const std::string& Name() const = 0;
};

/// A component on a popup's root that receives the request's parameters while the popup is still inactive.
class IPopupViewInitComponent {
public:
    virtual ~IPopupViewInitComponent() = default;

    virtual Task<> InitAsync(ParamMap showParams) = 0;
};

} // namespace Kestrel::Platform::PopupManager
