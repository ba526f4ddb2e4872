#include "kestrel/platform/popupmanager/Popup.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Button.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"

namespace Kestrel::Platform::PopupManager {
namespace {

constexpr int MostShowWaitFrames = 2;

} // namespace

Popup::Popup(std::string name, PopupLayer layer, ShowParams showParams, std::shared_ptr<Popup> parent, Logger logger)
    : m_Name(std::move(name)),
      m_Layer(std::move(layer)),
      m_ShowParams(std::move(showParams)),
      m_Parent(std::move(parent)),
      m_Logger(std::move(logger))
{
}

Task<> Popup::WaitDisposed()
{
    // The wait holds the popup, as the caller may not.
    return Wait::Until([self = shared_from_this()] { return self->IsDisposed(); });
}

Task<> Popup::Show()
{
    try {
        co_await LoadPopupResource();
        // Where frames are shared, its view starts in the frame after the one that brought its items to life.
        if (Stage::Current().Incubator().SharesFrames())
            co_await Wait::NextFrame(m_Closing.Token());
        co_await InitPopupView();
        // The frame that shows it then only draws what it shows first.
        co_await RasteriseAhead(m_PopupSceneObject);
        // The frame that shows it draws all of it and starts its components, 6 to 7 ms and 1 ms of the challenge's
        // week, so nothing made ahead comes beside: the incubator leaves the frame after one in which an awakening was
        // refused. A frame or two at most, so that after a long drawing too the popup comes when it would have come.
        for (int waited = 0; waited < MostShowWaitFrames && !Engine::Detail::AheadShare::TakeAwakening(); ++waited)
            co_await Wait::NextFrame(m_Closing.Token());
        AdvanceShow(PopupState::ViewShowing);
        co_await m_PopupView->ShowView();
        AdvanceShow(PopupState::ViewShown);
    } catch (...) {
        if (IsClosing())
            co_return;
        m_Logger.Error("Show popup flow error: {0}", std::current_exception());
        SetState(PopupState::ShowFailed);
    }
}

void Popup::BeginClosing()
{
    m_Closing.Cancel();
    if (m_PopupView)
        m_PopupView->ClosingBegun();
    if (!m_PopupSceneObject)
        return;
    m_ClickBlocker = ClickBlocker::Create("ClosingPopupCover", m_PopupSceneObject.Parent());
    m_ClickBlocker.SetSortingOrder(m_PopupSceneObject.SortingOrder());
}

Task<> Popup::ClosePopup()
{
    if (m_PopupState != PopupState::ShowFailed)
        co_await HideView();
    co_await DisposePopup();
}

void Popup::Drop()
{
    m_ShowParams = {};
    SetState(PopupState::Disposed);
    OnStateChanged.Clear();
}

void Popup::SetState(PopupState state)
{
    m_PopupState = state;
    OnStateChanged.SafeInvoke(*this);
}

void Popup::AdvanceShow(PopupState state)
{
    m_Closing.Token().ThrowIfCancellationRequested();
    SetState(state);
    // A subscriber may have closed the popup.
    m_Closing.Token().ThrowIfCancellationRequested();
}

Task<SceneObject> Popup::InstantiateForShow(std::string key, SceneObject parent, bool isHidden)
{
    const auto source = co_await Assets::LoadTemplate(std::move(key));
    m_Closing.Token().ThrowIfCancellationRequested();
    // A large popup would otherwise cost a frame long enough to be seen.
    const SceneObject made =
        co_await InstantiateAcrossFrames(source, parent, nullptr, isHidden ? Activation::Inactive : Activation::Active);
    if (m_Closing.Token().IsCancellationRequested()) {
        made.Destroy();
        m_Closing.Token().ThrowIfCancellationRequested();
    }
    co_return made;
}

Task<> Popup::LoadPopupResource()
{
    AdvanceShow(PopupState::ViewLoading);

    SceneObject placement = m_Layer.Root;
    if (m_Parent) {
        // A parent counts as open while it is still loading.
        co_await Wait::Until([this] { return m_Parent->PopupSceneObject().Item() != nullptr; }, m_Closing.Token());
        placement = m_Parent->PopupSceneObject();
    }

    if (m_ShowParams.ViewLoadType == LoadType::WithLoader)
        m_Loader = co_await InstantiateForShow(m_ShowParams.CustomLoader, placement);

    // Hidden until it shows, it comes to life inactive, and its components are enabled once, as it shows.
    m_PopupSceneObject = co_await InstantiateForShow(m_Name, placement, true);
    m_PopupView = m_PopupSceneObject.Require<IPopupViewInternal>();
}

Task<> Popup::InitPopupView()
{
    AdvanceShow(PopupState::ViewInitializing);
    if (m_ShowParams.InitLoadType == LoadType::WithLoader && !m_Loader)
        m_Loader = co_await InstantiateForShow(m_ShowParams.CustomLoader, m_Layer.Root);

    co_await m_PopupView->InitAsync(m_Name, m_ShowParams.CustomParams);
    std::exchange(m_Loader, {}).Destroy();
}

Task<> Popup::HideView()
{
    const bool isOnScreen = m_PopupState == PopupState::ViewShowing || m_PopupState == PopupState::ViewShown;
    SetState(PopupState::Hiding);
    if (!isOnScreen)
        co_return;

    try {
        co_await m_PopupView->HideView();
    } catch (...) {
        m_Logger.Error("Hide popup flow error: {0}", std::current_exception());
        SetState(PopupState::ShowFailed);
    }
}

Task<> Popup::DisposePopup()
{
    SetState(PopupState::Disposing);
    if (!m_Parent)
        m_Layer.Root.DestroyChildren();
    m_Loader.Destroy();
    m_ClickBlocker.Destroy();
    m_PopupSceneObject.Destroy();

    co_await Wait::NextFrame();
    Drop();
}

} // namespace Kestrel::Platform::PopupManager
