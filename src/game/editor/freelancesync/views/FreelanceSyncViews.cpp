#include "game/editor/freelancesync/views/FreelanceSyncViews.h"

#include "game/editor/common/MapEditorConstants.h"
#include "kestrel/platform/localization/views/Texts.h"

namespace Features::FreelanceSync {

REGISTER_QML_TYPE(FreelanceSyncMapItemView)
REGISTER_QML_TYPE(FreelanceSyncView)

using Hosted::DocumentDatabase::EditorInstance;
using MahjongEditor::MapEditorConstants;

void FreelanceSyncMapItemView::OnCreate()
{
    m_SyncButton->OnClick.Subscribe(this, &FreelanceSyncMapItemView::Sync);
}

void FreelanceSyncMapItemView::Setup(const std::string& mapName, bool synced)
{
    MapName = mapName;
    m_MapName->SetText(mapName);
    m_SyncButton->SetInteractable(!synced);
    m_SyncText->SetText(Texts::Get(synced ? "editorSynced" : "editorSync"));
    Object().SetName("map " + mapName);
}

void FreelanceSyncMapItemView::SetBusy()
{
    m_SyncButton->SetInteractable(false);
}

Task<std::vector<std::string>> FreelanceSyncView::GetList(std::string mapsKey)
{
    std::vector<std::string> ids;
    for (const auto& document : co_await EditorInstance().GetCollection(std::move(mapsKey)))
        ids.push_back(document.Id);
    co_return ids;
}

Task<> FreelanceSyncView::Enter(ParamMap)
{
    m_DefaultMaps = co_await GetList(std::string(MapEditorConstants::MapsKeyDefault));
    m_FilterInput->OnValueChanged.Subscribe(this, &FreelanceSyncView::FilterList);
    m_AccountsDropdown->OnValueChanged.Subscribe(this, [this](int index) { UpdateMapsListView(index); });
    m_FreelancersAccounts = co_await GetList(std::string(MapEditorConstants::MapsKeyFreelance));
    m_AccountsDropdown->SetOptions(m_FreelancersAccounts);
    m_AccountsDropdown->SetValueWithoutNotify(0);
    if (!m_FreelancersAccounts.empty())
        co_await UpdateMapsListView(0);
}

Task<> FreelanceSyncView::UpdateMapsListView(int accountIndex)
{
    m_FreelancerAccount = m_AccountsDropdown->Option(accountIndex);
    const std::string account = m_FreelancerAccount;
    if (!MahjongEditor::CheckDocumentName(account, m_Logger))
        co_return;
    const auto maps = co_await GetList(std::string(MapEditorConstants::MapsKeyFreelance) + "/" + account + "/maps");
    for (const auto& row : m_MapItemViews)
        if (row)
            row->Object().Destroy();
    m_MapItemViews.clear();
    for (const std::string& id : maps) {
        auto row = Instantiate(m_MapItemViewPrefab, m_MapsHolder).Require<FreelanceSyncMapItemView>();
        row->Setup(id, std::ranges::count(m_DefaultMaps, id) > 0);
        row->OnSync.Subscribe(this, [this](FreelanceSyncMapItemView* synced) { SyncMap(synced); });
        m_MapItemViews.push_back(row);
    }
}

void FreelanceSyncView::FilterList(const std::string& filter)
{
    const std::string part = Strings::ToLower(filter);
    for (const auto& row : m_MapItemViews)
        if (row)
            row->Object().SetActive(part.empty() || Strings::Contains(Strings::ToLower(row->MapName), part));
}

Task<> FreelanceSyncView::SyncMap(FreelanceSyncMapItemView* view)
{
    // The row and the account are taken once: a change of account meanwhile copies nothing of another designer.
    const Ref<FreelanceSyncMapItemView> row = view;
    const std::string map = view->MapName;
    const std::string account = m_FreelancerAccount;
    view->SetBusy();
    bool synced = false;
    const ScopeGuard shown([row, map, &synced] {
        if (row)
            row->Setup(map, synced);
    });
    if (!MahjongEditor::CheckDocumentName(map, m_Logger) || !MahjongEditor::CheckDocumentName(account, m_Logger))
        co_return;
    try {
        auto& database = EditorInstance();
        const std::string maps(MapEditorConstants::MapsKeyDefault);
        const auto existing = co_await database.GetCollection(maps);
        if (std::ranges::count(existing, map, &MahjongEditor::TextDocument::Id) > 0) {
            synced = true;
            co_return;
        }
        const std::string source = std::string(MapEditorConstants::MapsKeyFreelance) + "/" + account + "/maps";
        const auto theirs = co_await database.GetCollection(source);
        const auto* document = MahjongEditor::MahjongEditorUtils::FindDocument(theirs, map);
        if (!document) {
            m_Logger.Error("The map {0} of {1} is gone", map, account);
            co_return;
        }
        const MahjongEditor::TextFields fields = document->Fields;
        co_await database.SetDocument(maps + "/" + map, fields);
        const std::string settings(MapEditorConstants::SettingsKey);
        for (const auto& setting : co_await database.GetCollection(source + "/" + map + "/" + settings))
            co_await database.SetDocument(maps + "/" + map + "/" + settings + "/" + setting.Id, setting.Fields);
        synced = true;
    } catch (const Exception& error) {
        m_Logger.Error("The map {0} of {1} was not synced: {2}", map, account, std::string(error.what()));
    }
}

} // namespace Features::FreelanceSync
