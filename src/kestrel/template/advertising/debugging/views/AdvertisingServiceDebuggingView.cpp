/*
 * Fills the test screen with one row for each place once the service is ready, and keeps the rows
 * current. A hidden ad renews the texts of the places that use its unit, then all buttons; a reset
 * of the limits renews the buttons alone.
 */
#include "kestrel/template/advertising/debugging/views/AdvertisingServiceDebuggingView.h"

#include <QQuickItem>

namespace Kestrel::Template::Advertising {

REGISTER_QML_TYPE(AdvertisingServiceDebuggingPlaceView)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingView)

void AdvertisingServiceDebuggingPlaceView::Construct(
    IAdvertisingService& service, IAdvertisingServiceDebugger& debugger)
{
    m_Service = &service;
    m_Debugger = &debugger;
}

void AdvertisingServiceDebuggingPlaceView::Init(const std::string& placeId)
{
    Object().SetName(placeId);
    // The button keeps the id, and PlaceId() reads it from there, so this has to precede any use
    // of PlaceId().
    m_AdButton->SetPlaceId(placeId);
    // An absent banner place compares unequal to any id, which hides the button. The choice is
    // made once, when the row is set up.
    m_BannerHideButton->Object().SetActive(placeId == m_Debugger->GetBannerPlace());
}

void AdvertisingServiceDebuggingPlaceView::OnCreate()
{
    m_InspectButton->OnClick.Subscribe(this, [this] { m_Service->InspectPlace(PlaceId()); });
    m_BannerHideButton->OnClick.Subscribe(this, [this] { m_Service->HideBanner(); });
}

void AdvertisingServiceDebuggingView::Construct(
    IAdvertisingService& service, IAdvertisingManagerCallbacks& callbacks, IAdvertisingServiceDebugger& serviceDebugger)
{
    m_Service = &service;
    m_Callbacks = &callbacks;
    m_ServiceDebugger = &serviceDebugger;
}

Task<> AdvertisingServiceDebuggingView::Fill()
{
    // Asks once a second. A service that never becomes ready leaves the list empty.
    while (!m_Service->IsInitialized())
        co_await Wait::Seconds(1);

    m_Callbacks->AdUnitHidden.Subscribe(this, &AdvertisingServiceDebuggingView::OnUnitHidden);
    m_ServiceDebugger->OnResetLimits.Subscribe(this, &AdvertisingServiceDebuggingView::RefreshRows);

    // value() throws on an absent list, which is why the wait for readiness comes first.
    const std::vector<std::string> places = m_ServiceDebugger->GetAllPlaces().value();
    for (const std::string& place : places) {
        const auto row =
            Instantiate(m_RowTemplate, m_DebuggingPlacesContainer).Require<AdvertisingServiceDebuggingPlaceView>();
        // UpdateInfo() asks for details by the row's place id, so the id has to be set first.
        row->Init(place);
        UpdateInfo(*row);
        m_Rows.push_back(row);
    }
    RefreshRows();

    // The scroll position is set a frame later, when the new rows have had a chance to be laid
    // out.
    co_await Wait::NextFrame();
    m_Scroll->setProperty("contentY", 0);
}

void AdvertisingServiceDebuggingView::OnUnitHidden(const std::string& unitId, AdvertisingType)
{
    for (const auto& row : m_Rows) {
        // Several places may share a unit, so the search goes on after the first match.
        if (m_Service->IsAdUnitFromPlace(unitId, row->PlaceId()))
            UpdateInfo(*row);
    }
    // Rows of other places are refreshed too, because one view can start a timeout that system
    // places share.
    RefreshRows();
}

void AdvertisingServiceDebuggingView::UpdateInfo(AdvertisingServiceDebuggingPlaceView& row) const
{
    row.UpdateInfo(m_ServiceDebugger->GetDetailedPlaceInfo(row.PlaceId()).value_or(""));
}

void AdvertisingServiceDebuggingView::RefreshRows()
{
    for (const auto& row : m_Rows)
        row->Refresh();
}

} // namespace Kestrel::Template::Advertising
