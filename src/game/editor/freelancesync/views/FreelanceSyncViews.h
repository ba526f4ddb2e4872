#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Dropdown.h"
#include "engine/scene/InputField.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/MahjongEditorUtils.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::FreelanceSync {

/// One map of a freelance designer, with its sync button.
class FreelanceSyncMapItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, mapName, m_MapName)
    FIELD(Ref<Button>, syncButton, m_SyncButton)
    FIELD(Ref<TextLabel>, syncText, m_SyncText)

public:
    Event<FreelanceSyncMapItemView*> OnSync;
    std::string MapName;

    void Setup(const std::string& mapName, bool synced);
    /// While its copy runs.
    void SetBusy();
    void Sync() { OnSync.SafeInvoke(this); }

private:
    void OnCreate() override;
};

/// The screen "FreelanceSync".
class FreelanceSyncView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(SceneTemplate, mapItemViewPrefab, m_MapItemViewPrefab)
    FIELD(SceneObject, mapsHolder, m_MapsHolder)
    FIELD(Ref<InputField>, filterInput, m_FilterInput)
    FIELD(Ref<Dropdown>, accountsDropdown, m_AccountsDropdown)

public:
    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override { return {}; }

    Task<> UpdateMapsListView(int accountIndex);
    void FilterList(const std::string& filter);
    Task<> SyncMap(FreelanceSyncMapItemView* row);

private:
    Task<std::vector<std::string>> GetList(std::string mapsKey);

    std::vector<Ref<FreelanceSyncMapItemView>> m_MapItemViews;
    std::vector<std::string> m_FreelancersAccounts;
    std::vector<std::string> m_DefaultMaps;
    std::string m_FreelancerAccount;
    Logger m_Logger = LoggerCreator::ForChannel("FreelanceSync");
};

} // namespace Features::FreelanceSync
