/*
 * Small components that come to life with a view's data: buttons that open or close popups, and a
 * countdown text. Initialize takes the id or graphics from the data and leaves the component idle
 * when there is none. The two popup buttons share the busy check and differ in the call their Open
 * makes.
 */
#include "kestrel/template/liveops/views/LiveOpsViewInitializers.h"

#include "kestrel/template/ui/TimeLeftText.h"

namespace Kestrel::Template::Features::LiveOps::Views {

REGISTER_QML_TYPE(LiveOpsOpenButton)
REGISTER_QML_TYPE(LiveOpsMainPopupOpenButton)
REGISTER_QML_TYPE(LiveOpsPopupOpenButton)
REGISTER_QML_TYPE(LiveOpsPopupCloseButton)
REGISTER_QML_TYPE(LiveOpsViewTimer)

Task<> LiveOpsOpenButton::Initialize(LiveOpsViewDataPtr data)
{
    if (const auto* item = data->TryGetItem<ILiveOpsViewDataItemWithId>()) {
        if (m_Button)
            m_Button->OnClick.Subscribe(this, &LiveOpsOpenButton::OpenMainView);
        m_LiveOpsId = item->LiveOpsId();
    }
    return {};
}

Task<> LiveOpsOpenButton::OpenUnlessBusy()
{
    // The flag stays set until the awaited Open has finished, so a further request in the meantime
    // is dropped, not queued.
    if (m_LiveOpsId.empty() || m_Opening)
        co_return;
    m_Opening = true;
    // Clears the flag even when Open throws; otherwise one failure would block the button for
    // good.
    const ScopeGuard done([this] { m_Opening = false; });
    co_await Open(*m_Views, m_LiveOpsId);
}

Task<> LiveOpsMainPopupOpenButton::Open(ILiveOpsViewsSystem& views, const std::string& liveOpsId)
{
    return views.DisplayMainPopup(liveOpsId, m_OpenPlace);
}

Task<> LiveOpsPopupOpenButton::Open(ILiveOpsViewsSystem& views, const std::string& liveOpsId)
{
    return views.DisplayPopup(liveOpsId, m_PopupGraphics, m_OpenPlace);
}

Task<> LiveOpsPopupCloseButton::Initialize(LiveOpsViewDataPtr data)
{
    if (const auto* item = data->TryGetItem<ILiveOpsViewDataItemWithGraphics>()) {
        if (m_Button)
            m_Button->OnClick.Subscribe(this, &LiveOpsPopupCloseButton::Close);
        m_Graphics = item->ResourcePath();
    }
    return {};
}

void LiveOpsPopupCloseButton::Close()
{
    // Empty until Initialize has found an item with graphics.
    if (!m_Graphics.empty())
        m_PopupManager->ClosePopup(m_Graphics);
}

Task<> LiveOpsViewTimer::Initialize(LiveOpsViewDataPtr data)
{
    if (const auto* item = data->TryGetItem<ILiveOpsViewDataItemWithId>()) {
        m_LiveOpsId = item->LiveOpsId();
        // Needs the id set above. It is not awaited because its loop has no end, and waiting would
        // hold up the initialisers that follow.
        KeepUpdated();
    }
    return {};
}

void LiveOpsViewTimer::OnEnable()
{
    // Refreshes on being shown, so that no old text stands until the next whole second. Before
    // Initialize there is no id to ask for.
    if (!m_LiveOpsId.empty())
        UpdateText();
}

Task<> LiveOpsViewTimer::KeepUpdated()
{
    // Read at whole seconds: the text changes in the same frame as every other countdown on screen.
    while (true) {
        UpdateText();
        co_await Wait::NextWholeSecond();
    }
}

void LiveOpsViewTimer::UpdateText()
{
    // Once the operation has ended and left the timer's list, the time left reads 0.
    if (m_Text)
        m_Text->SetText(m_TextPrefix + UI::TimeLeftText(static_cast<double>(m_Timer->GetTimeLeft(m_LiveOpsId))));
}

} // namespace Kestrel::Template::Features::LiveOps::Views
