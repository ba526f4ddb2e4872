#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/InputField.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/botresultssync/BotResultsSyncRules.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::BotResultsSync {

/// One result of a folder: a level's configuration, its error, or the gap before levels that follow missing ones.
class BotResultItemView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Button>, syncButton, m_SyncButton)
    FIELD(Ref<Button>, downloadButton, m_DownloadButton)
    FIELD(Ref<Button>, deleteButton, m_DeleteButton)
    FIELD(Ref<TextLabel>, levelText, m_LevelText)
    FIELD(Ref<TextLabel>, messageText, m_MessageText)

public:
    Event<BotResultItemView*> OnSync;
    Event<BotResultItemView*> OnDownload;
    Event<BotResultItemView*> OnDelete;

    void Init(const LevelsLevelConfig& levelConfig);
    void Init(const BotResultErrorLevelConfig& errorLevelConfig);
    void Init();
    const ResultRow& Row() const { return m_Row; }

    void Sync() { OnSync.SafeInvoke(this); }
    void Download() { OnDownload.SafeInvoke(this); }
    void Delete() { OnDelete.SafeInvoke(this); }

private:
    void OnCreate() override;

    ResultRow m_Row;
};

/// The screen "BotResultsSync": a results folder's "Temp" and "Final" side by side, accepted level by level or all at
/// once, pruned, saved as local files, and new folders.
class BotResultsSyncView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<InputField>, newFolderInputField, m_NewFolderInputField)
    FIELD(Ref<MahjongEditor::BotResultsFoldersDropdown>, foldersDropdown, m_FoldersDropdown)
    FIELD(SceneTemplate, tempItemPrefab, m_TempItemPrefab)
    FIELD(SceneTemplate, finalItemPrefab, m_FinalItemPrefab)
    FIELD(SceneObject, tempHolder, m_TempHolder)
    FIELD(SceneObject, finalHolder, m_FinalHolder)
    FIELD(Ref<Button>, syncAllButton, m_SyncAllButton)
    FIELD(Ref<Button>, downloadAllTempButton, m_DownloadAllTempButton)
    FIELD(Ref<Button>, downloadAllFinalButton, m_DownloadAllFinalButton)
    FIELD(Ref<Button>, createFolderButton, m_CreateFolderButton)
    FIELD(Ref<Button>, backButton, m_BackButton)

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    Task<> Enter(ParamMap params) override;
    Task<> Leave() override;

    Task<> SyncResult(BotResultItemView* row);
    Task<> SyncAllResults();
    Task<> DeleteResult(BotResultItemView* row, bool removeFromFinalResult);
    Task<> DownloadAllResults(bool isFinal);
    Task<> CreateFolder();

    /// For tests: the rows in display order, and whether an edit is under way.
    std::vector<ResultRow> TempRows() const { return RowsOf(m_TempRows); }
    std::vector<ResultRow> FinalRows() const { return RowsOf(m_FinalRows); }
    bool IsEditing() const { return m_IsEditing; }
    const std::string& CurrentFolder() const { return m_CurrentFolder; }

private:
    using Rows = std::vector<Ref<BotResultItemView>>;

    void OnCreate() override;
    void OnSelectedFolderChanged(const std::optional<std::string>& folderName);
    void ClearRows(Rows& rows);
    Rows FillResultsList(const BotResultsData& data, const SceneTemplate& prefab, const SceneObject& holder);
    void DeleteRow(BotResultItemView* row, bool isFinal);
    /// One edit at a time: waits for the one before, reads the folder afresh, changes it, writes and reloads.
    Task<> Edit(std::string folder, std::function<void(BotResultsData& temp, BotResultsData& final)> change);
    Task<> DownloadItemResult(BotResultItemView* row);
    static std::vector<ResultRow> RowsOf(const Rows& rows);

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    /// The screen that opened this one, to which the back button returns.
    std::string m_PreviousScene = "MapLobby";
    std::shared_ptr<BotResultsSyncUserModel> m_Model;
    std::string m_CurrentFolder;
    Rows m_TempRows;
    Rows m_FinalRows;
    bool m_IsEditing = false;
    Logger m_Logger = LoggerCreator::ForChannel("BotResultsSync");
};

} // namespace Features::BotResultsSync
