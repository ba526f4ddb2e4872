#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/timer/ILiveOpsTimerService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"
#include "kestrel/template/liveops/viewssystem/LiveOpsViewData.h"

// These are declared beside a live-ops view, and do nothing when its data lacks the item they need.
namespace Kestrel::Template::Features::LiveOps::Views {

/// Opens one of the live operation's popups, one request at a time.
class LiveOpsOpenButton : public Component, public ILiveOpsViewInitializer {
    Q_OBJECT
    /// If assigned, will subscribe to the button's click event.
    OPTIONAL_FIELD(Ref<Button>, button, m_Button)

public:
    void Construct(ILiveOpsViewsSystem& views) { m_Views = &views; }

    Task<> Initialize(LiveOpsViewDataPtr data) override;
    Q_INVOKABLE void OpenMainView() { OpenUnlessBusy(); }

private:
    virtual Task<> Open(ILiveOpsViewsSystem& views, const std::string& liveOpsId) = 0;
    Task<> OpenUnlessBusy();

    ILiveOpsViewsSystem* m_Views = nullptr;
    std::string m_LiveOpsId;
    bool m_Opening = false;
};

class LiveOpsMainPopupOpenButton : public LiveOpsOpenButton {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, openPlace, m_OpenPlace, "lobby_icon")

    Task<> Open(ILiveOpsViewsSystem& views, const std::string& liveOpsId) override;
};

class LiveOpsPopupOpenButton : public LiveOpsOpenButton {
    Q_OBJECT
    FIELD(std::string, popupGraphics, m_PopupGraphics)
    FIELD(std::string, openPlace, m_OpenPlace)

    Task<> Open(ILiveOpsViewsSystem& views, const std::string& liveOpsId) override;
};

class LiveOpsPopupCloseButton : public Component, public ILiveOpsViewInitializer {
    Q_OBJECT
    /// If assigned, will subscribe to the button's click event.
    OPTIONAL_FIELD(Ref<Button>, button, m_Button)

public:
    void Construct(Platform::PopupManager::IPopupManager& popupManager) { m_PopupManager = &popupManager; }

    Task<> Initialize(LiveOpsViewDataPtr data) override;
    Q_INVOKABLE void Close();

private:
    Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
    std::string m_Graphics;
};

/// Counts down to the live operation's end: "3 days left", then "01:02:05".
class LiveOpsViewTimer : public Component, public ILiveOpsViewInitializer {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<TextLabel>, text, m_Text)
    OPTIONAL_FIELD(std::string, textPrefix, m_TextPrefix)

public:
    void Construct(Timer::ILiveOpsTimerService& timer) { m_Timer = &timer; }

    Task<> Initialize(LiveOpsViewDataPtr data) override;

private:
    void OnEnable() override;
    Task<> KeepUpdated();
    void UpdateText();

    Timer::ILiveOpsTimerService* m_Timer = nullptr;
    std::string m_LiveOpsId;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
