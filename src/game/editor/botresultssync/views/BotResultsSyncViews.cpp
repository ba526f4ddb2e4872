/*
 * Shows a results folder as two lists of rows and carries out the edits asked for on them. A row
 * only holds its record and raises events; the screen subscribes to them and does the work.
 * Changes go through Edit, which reads the folder from the database, applies a rule, writes both
 * records back and refreshes the dropdown. Choosing a folder rebuilds both lists from the
 * dropdown's current document. The m_IsEditing flag keeps edits and folder creation from
 * overlapping.
 */
#include "game/editor/botresultssync/views/BotResultsSyncViews.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/LinkOpener.h"
#include "game/editor/common/MapEditorConstants.h"
#include "kestrel/platform/localization/views/Texts.h"

namespace Features::BotResultsSync {

REGISTER_QML_TYPE(BotResultItemView)
REGISTER_QML_TYPE(BotResultsSyncView)

using Hosted::DocumentDatabase::EditorInstance;
using MahjongEditor::MapEditorConstants;

namespace {

std::filesystem::path LocalResultsFolder()
{
    return DataFolder::Persistent() / BotResultsSyncConstants::ResultsLocalFolderName;
}

std::string FolderPath(const std::string& folder)
{
    return MapEditorConstants::BotResultsKey() + "/" + folder;
}

/// Writes the row's record into the local folder; a gap row has none.
void DownloadResult(const ResultRow& row)
{
    if (row.IsGap())
        return;
    Files::Write(ResultFile(LocalResultsFolder(), row), ResultText(row));
}

void OpenLocalFolder()
{
    // No row may have been saved yet, so the folder is created before it is opened.
    std::filesystem::create_directories(LocalResultsFolder());
    LinkOpener::Current().Open("file://" + LocalResultsFolder().string());
}

} // namespace

// A row

void BotResultItemView::OnCreate()
{
    // This button is an optional field, so it is tested for null wherever it is used; the other
    // two are required.
    if (m_SyncButton)
        m_SyncButton->OnClick.Subscribe(this, &BotResultItemView::Sync);
    m_DownloadButton->OnClick.Subscribe(this, &BotResultItemView::Download);
    m_DeleteButton->OnClick.Subscribe(this, &BotResultItemView::Delete);
}

void BotResultItemView::Init(const LevelsLevelConfig& levelConfig)
{
    m_Row = {.LevelConfig = levelConfig};
    m_LevelText->SetText(std::to_string(levelConfig.Level));
    SceneObject(m_MessageText.Get()).SetActive(false);
    Object().SetName(Format("level{0}", levelConfig.Level));
}

void BotResultItemView::Init(const BotResultErrorLevelConfig& errorLevelConfig)
{
    m_Row = {.Error = errorLevelConfig};
    m_LevelText->SetText(std::to_string(errorLevelConfig.Level));
    m_MessageText->SetText(errorLevelConfig.ErrorMessage);
    // Only a level's configuration can be accepted.
    if (m_SyncButton)
        m_SyncButton->Object().SetActive(false);
    Object().SetName(Format("level{0}", errorLevelConfig.Level));
}

void BotResultItemView::Init()
{
    // An empty record is what marks the row as a gap, so the download and the delete rule pass
    // over it.
    m_Row = {};
    SceneObject(m_LevelText.Get()).SetActive(false);
    if (m_SyncButton)
        m_SyncButton->Object().SetActive(false);
    m_DownloadButton->Object().SetActive(false);
    m_DeleteButton->Object().SetActive(false);
    m_MessageText->SetText(Texts::Get("editorMissing"));
    Object().SetName("gap");
}

// The screen

void BotResultsSyncView::OnCreate()
{
    m_SyncAllButton->OnClick.Subscribe(this, [this] { SyncAllResults(); });
    m_DownloadAllTempButton->OnClick.Subscribe(this, [this] { DownloadAllResults(false); });
    m_DownloadAllFinalButton->OnClick.Subscribe(this, [this] { DownloadAllResults(true); });
    m_CreateFolderButton->OnClick.Subscribe(this, [this] { CreateFolder(); });
    m_BackButton->OnClick.Subscribe(this, [this] { m_Navigator->Navigate(m_PreviousScene); });
}

Task<> BotResultsSyncView::Enter(ParamMap params)
{
    // The later key wins when both are given. With neither, the scene set before stays, at first
    // "MapLobby".
    for (const char* key : {"from", "PreviousScene"})
        if (const auto previous = params.Find<std::string>(key); previous && !previous->empty())
            m_PreviousScene = *previous;
    m_Model = BotResultsSyncUserModel::LoadModel();
    m_CurrentFolder = m_Model->LastSelectedFolder();
    m_FoldersDropdown->Init(m_CurrentFolder);
    // The model is loaded and the handler subscribed before the update, because the handler stores
    // the chosen folder in the model.
    m_FoldersDropdown->OnDropdownChanged.Subscribe(this, &BotResultsSyncView::OnSelectedFolderChanged);
    co_await m_FoldersDropdown->UpdateData(true);
}

Task<> BotResultsSyncView::Leave()
{
    // Enter subscribes anew on each visit, so the subscription has to end here.
    m_FoldersDropdown->OnDropdownChanged.Unsubscribe(this);
    return {};
}

void BotResultsSyncView::OnSelectedFolderChanged(const std::optional<std::string>& folderName)
{
    m_CurrentFolder = folderName.value_or("");
    m_Model->SetLastSelectedFolder(m_CurrentFolder);
    // The old rows go before the document is read: if a damaged field throws, the lists stay empty
    // rather than showing another folder's results.
    ClearRows(m_TempRows);
    ClearRows(m_FinalRows);
    const auto* document = m_FoldersDropdown->CurrentDocument();
    const auto [temp, final] = ReadFolder(document ? std::optional(document->Fields) : std::nullopt);
    m_TempRows = FillResultsList(temp, m_TempItemPrefab, m_TempHolder);
    m_FinalRows = FillResultsList(final, m_FinalItemPrefab, m_FinalHolder);
    // Deletion is subscribed here, not in FillResultsList, because only here is it known which of
    // the two records a list shows.
    for (const auto& row : m_TempRows)
        row->OnDelete.Subscribe(this, [this](BotResultItemView* deleted) { DeleteRow(deleted, false); });
    for (const auto& row : m_FinalRows)
        row->OnDelete.Subscribe(this, [this](BotResultItemView* deleted) { DeleteRow(deleted, true); });
}

void BotResultsSyncView::ClearRows(Rows& rows)
{
    for (const auto& row : rows) {
        // A reference can be empty when its row is already gone.
        if (!row)
            continue;
        row->OnSync.Unsubscribe(this);
        row->OnDownload.Unsubscribe(this);
        row->OnDelete.Unsubscribe(this);
        row->Object().Destroy();
    }
    rows.clear();
}

BotResultsSyncView::Rows BotResultsSyncView::FillResultsList(
    const BotResultsData& data, const SceneTemplate& prefab, const SceneObject& holder)
{
    Rows rows;
    for (const ResultRow& shown : ResultRows(data)) {
        auto row = Instantiate(prefab, holder).Require<BotResultItemView>();
        if (shown.IsGap()) {
            row->Init();
        } else {
            row->OnSync.Subscribe(this, [this](BotResultItemView* synced) { SyncResult(synced); });
            row->OnDownload.Subscribe(this, [this](BotResultItemView* item) { DownloadItemResult(item); });
            if (shown.LevelConfig)
                row->Init(*shown.LevelConfig);
            else
                row->Init(*shown.Error);
        }
        rows.push_back(row);
    }
    return rows;
}

Task<> BotResultsSyncView::Edit(
    std::string folder, std::function<void(BotResultsData& temp, BotResultsData& final)> change)
{
    // Waits frame by frame until the edit before is over. Nothing suspends between the end of this
    // loop and setting the flag, so two waiting edits cannot both get through.
    while (m_IsEditing)
        co_await Wait::NextFrame();
    if (!MahjongEditor::CheckDocumentName(folder, m_Logger))
        co_return;
    m_IsEditing = true;
    // The guard clears the flag on an exception too; otherwise later edits would wait forever.
    const ScopeGuard edited([this] { m_IsEditing = false; });
    // The folder name is the coroutine's own copy, so choosing another folder during a wait does
    // not redirect the write. A damaged field throws here, before anything is written.
    auto [temp, final] = ReadFolder(co_await EditorInstance().GetDocument(FolderPath(folder)));
    change(temp, final);
    co_await EditorInstance().SetDocument(FolderPath(folder), WriteFolder(temp, final));
    co_await m_FoldersDropdown->UpdateData(true);
}

Task<> BotResultsSyncView::SyncResult(BotResultItemView* row)
{
    // An error or a gap has no configuration to accept.
    if (!row->Row().LevelConfig)
        co_return;
    // The configuration is copied out because the row may be destroyed while Edit waits.
    const LevelsLevelConfig config = *row->Row().LevelConfig;
    co_await Edit(m_CurrentFolder, [config](BotResultsData&, BotResultsData& final) { AcceptLevel(final, config); });
}

Task<> BotResultsSyncView::SyncAllResults()
{
    co_await Edit(m_CurrentFolder, [](BotResultsData& temp, BotResultsData& final) { AcceptAll(temp, final); });
}

Task<> BotResultsSyncView::DeleteResult(BotResultItemView* row, bool removeFromFinalResult)
{
    const ResultRow shown = row->Row();
    co_await Edit(m_CurrentFolder, [shown, removeFromFinalResult](BotResultsData& temp, BotResultsData& final) {
        // The qualifier is needed: inside the class, the plain name would find the member function
        // that removes the row from the screen.
        BotResultsSync::DeleteRow(removeFromFinalResult ? final : temp, shown);
    });
}

void BotResultsSyncView::DeleteRow(BotResultItemView* row, bool isFinal)
{
    // This comes first because DeleteResult must copy the record before the row is destroyed
    // below. The row leaves the screen without waiting for the write.
    DeleteResult(row, isFinal);
    Rows& rows = isFinal ? m_FinalRows : m_TempRows;
    std::erase_if(rows, [row](const auto& held) { return held.Get() == row; });
    row->OnSync.Unsubscribe(this);
    row->OnDownload.Unsubscribe(this);
    row->OnDelete.Unsubscribe(this);
    row->Object().Destroy();
}

Task<> BotResultsSyncView::DownloadItemResult(BotResultItemView* row)
{
    DownloadResult(row->Row());
    OpenLocalFolder();
    co_return;
}

Task<> BotResultsSyncView::DownloadAllResults(bool isFinal)
{
    // The rows as they are now: a change of folder meanwhile does not cut the list short.
    for (const ResultRow& row : RowsOf(isFinal ? m_FinalRows : m_TempRows))
        DownloadResult(row);
    OpenLocalFolder();
    co_return;
}

Task<> BotResultsSyncView::CreateFolder()
{
    // The name is taken before any wait, so typing on does not change which folder is created.
    const std::string name = m_NewFolderInputField->Text();
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        co_return;
    while (m_IsEditing)
        co_await Wait::NextFrame();
    m_IsEditing = true;
    const ScopeGuard edited([this] { m_IsEditing = false; });
    // The check runs with the flag already set, so two requests for the same name cannot both find
    // it free; the second one is refused.
    if (co_await EditorInstance().GetDocument(FolderPath(name))) {
        m_Logger.Error("Refused the folder name \"{0}\": a results folder of that name exists", name);
        co_return;
    }
    // A new folder starts with both fields present, each holding an empty record.
    co_await EditorInstance().SetDocument(FolderPath(name), WriteFolder({}, {}));
    co_await m_FoldersDropdown->UpdateData(true);
}

std::vector<ResultRow> BotResultsSyncView::RowsOf(const Rows& rows)
{
    std::vector<ResultRow> shown;
    for (const auto& row : rows)
        if (row)
            shown.push_back(row->Row());
    return shown;
}

} // namespace Features::BotResultsSync
