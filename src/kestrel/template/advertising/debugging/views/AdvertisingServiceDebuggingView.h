/*
 * Declares the test screen's list of places and the row for one place. The list drives its rows:
 * it sets the id with Init(), passes in the details and asks for refreshes, while a row handles
 * its own inspect and hide buttons. The place id lives in the row's ad button and nowhere else in
 * the row.
 */
#pragma once

#include "kestrel/template/advertising/views/AdvertisingButton.h"

namespace Kestrel::Template::Advertising {

/// One place: what is known of it, and buttons to show and inspect it.
class AdvertisingServiceDebuggingPlaceView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, infoText, m_InfoText)
    FIELD(Ref<AdvertisingButton>, adButton, m_AdButton)
    FIELD(Ref<Button>, inspectButton, m_InspectButton)
    FIELD(Ref<Button>, bannerHideButton, m_BannerHideButton)

public:
    void Construct(IAdvertisingService& service, IAdvertisingServiceDebugger& debugger);

    // Comes before the other public calls on a row, since they concern the place set here.
    void Init(const std::string& placeId);
    const std::string& PlaceId() const { return m_AdButton->AdPlace(); }
    // The service ends its details with a line break, which would otherwise show as an empty last
    // line.
    void UpdateInfo(const std::string& text) { m_InfoText->SetText(Strings::Trim(text)); }
    void Refresh() { m_AdButton->RefreshView(); }

private:
    void OnCreate() override;

    IAdvertisingService* m_Service = nullptr;
    IAdvertisingServiceDebugger* m_Debugger = nullptr;
};

/// The test screen's list of places.
class AdvertisingServiceDebuggingView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, rowTemplate, m_RowTemplate)
    FIELD(SceneObject, placesContainer, m_DebuggingPlacesContainer)
    FIELD(SceneObject, scroll, m_Scroll)

public:
    void Construct(IAdvertisingService& service, IAdvertisingManagerCallbacks& callbacks,
        IAdvertisingServiceDebugger& serviceDebugger);

private:
    void OnCreate() override { m_DebuggingPlacesContainer.DestroyChildren(); }
    // Fill() runs on as a task, so OnStart() returns while the service may still be starting.
    void OnStart() override { Fill(); }

    Task<> Fill();
    void OnUnitHidden(const std::string& unitId, AdvertisingType);
    void UpdateInfo(AdvertisingServiceDebuggingPlaceView& row) const;
    void RefreshRows();

    IAdvertisingService* m_Service = nullptr;
    IAdvertisingManagerCallbacks* m_Callbacks = nullptr;
    IAdvertisingServiceDebugger* m_ServiceDebugger = nullptr;
    // In the order of GetAllPlaces(), filled once by Fill(); later updates reuse these rows.
    std::vector<Ref<AdvertisingServiceDebuggingPlaceView>> m_Rows;
};

} // namespace Kestrel::Template::Advertising
