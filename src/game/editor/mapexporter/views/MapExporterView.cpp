/*
 * Sends the maps of the editor database, or one folder of level files, to the environment chosen
 * on the screen. The map export turns each document into several texts and awaits their uploads in
 * batches, while the level upload reads files from disk and sends them one after another. Both
 * share m_IsExporting, so one runs at a time, and both pass each result to ShowFailure. They set
 * m_CurrentProgress in steps, and OnUpdate moves the bar smoothly after it.
 */
#include "game/editor/mapexporter/views/MapExporterView.h"

#include "engine/device/Files.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/mapexporter/MapExporterUploads.h"
#include "game/editor/mapsettings/MapSettingsRules.h"
#include "hosted/documentdatabase/EditorDatabase.h"

namespace Features::MapExporter {

REGISTER_QML_TYPE(ExportAllMaps)

using Hosted::DocumentDatabase::EditorInstance;
using MahjongEditor::MapEditorConstants;

namespace {

/// Uploads a map export holds open at once before it waits for them.
constexpr std::size_t BatchSize = 101;
constexpr float SmoothTime = 0.4f;

} // namespace

void ExportAllMaps::OnCreate()
{
    m_EnvironmentDropdown->SetOptions({"Development", "Production"});
    m_Info->SetText("");
    m_ExportButton->OnClick.Subscribe(this, [this] { UploadToFileStorage(); });
    m_UploadLevelsButton->OnClick.Subscribe(this, [this] { UploadLevels(); });
    m_RefreshLevelsButton->OnClick.Subscribe(this, &ExportAllMaps::PopulateLevelsDropdown);
}

Task<> ExportAllMaps::Enter(ParamMap)
{
    PopulateLevelsDropdown();
    return {};
}

// The option's text is also the first folder of the storage path, as in
// "Production/Maps/v9/mymap/map.json".
std::string ExportAllMaps::Env() const
{
    return m_EnvironmentDropdown->Option(m_EnvironmentDropdown->Value());
}

// None means stored or skipped and leaves the label alone. A later failure replaces an earlier one
// on the label, while the log keeps both.
void ExportAllMaps::ShowFailure(const std::optional<std::string>& failure)
{
    if (!failure)
        return;
    m_Logger.Warning("An upload failed for good: {0}", *failure);
    m_Info->SetText(*failure);
}

Task<> ExportAllMaps::UploadToFileStorage()
{
    const std::string version = m_MapsNameInputField->Text();
    if (version.empty() || m_IsExporting)
        co_return;
    // The version becomes a folder of the path, so it passes the same check as the ids of maps and
    // settings.
    if (!MahjongEditor::CheckDocumentName(version, m_Logger))
        co_return;
    // No co_await stands between the check of this flag and its setting, so a second click finds
    // it raised. The guard lowers it on an exception too.
    m_IsExporting = true;
    const ScopeGuard done([this] { m_IsExporting = false; });
    m_Info->SetText("");
    auto& database = EditorInstance();
    const FtpTarget target = FtpTarget::FromSettings();
    // Read once, so flipping the toggle during the export doesn't change it halfway.
    const bool onlyNew = m_OnlyNewToggle->IsOn();
    const auto maps = co_await database.GetCollection(MapEditorConstants::MapsCollection());
    std::vector<Task<std::optional<std::string>>> pending;
    std::size_t index = 0;
    for (const auto& map : maps) {
        // Leaving the screen stops before the next map; uploads already begun are still awaited
        // below.
        if (!Object().IsActive())
            break;
        ++index;
        // The third of four maps gives 0.75. Without the casts the integer division would give 0
        // until the last map.
        m_CurrentProgress = static_cast<float>(index) / static_cast<float>(maps.size());
        if (!MahjongEditor::CheckDocumentName(map.Id, m_Logger))
            continue;
        // A map without a layout ends the whole export, whereas one with an unfit name is just
        // passed over.
        const auto layout = map.Fields.find(std::string(MapEditorConstants::MapKey));
        if (layout == map.Fields.end())
            throw Hosted::DocumentDatabase::DatabaseException("The map " + map.Id + " has no layout");
        const std::string folder = "Maps/" + version + "/" + map.Id;
        const std::string layoutText = layout->second;
        const auto settings = co_await database.GetCollection(MapEditorConstants::MapSettingsCollection(map.Id));
        pending.push_back(UploadToFtp(target, Env(), folder + "/map.json", ToAscii(layoutText), onlyNew));
        // Each settings document gives up to two files, such as "Configs/easy.json" and
        // "GoldConfigs/easy.json"; a field it lacks gives none.
        for (const auto& setting : settings) {
            if (!MahjongEditor::CheckDocumentName(setting.Id, m_Logger))
                continue;
            for (const auto& [field, subfolder] : {std::pair(MapSettings::MapSettingsConstants::RulesField, "Configs"),
                     std::pair(MapSettings::MapSettingsConstants::GoldPlatesField, "GoldConfigs")}) {
                if (const auto text = setting.Fields.find(std::string(field)); text != setting.Fields.end())
                    pending.push_back(UploadToFtp(target, Env(), folder + "/" + subfolder + "/" + setting.Id + ".json",
                        ToAscii(text->second), onlyNew));
            }
        }
        // Checked once a map is complete, so a batch can exceed the limit: 100 pending uploads and
        // a map with 7 files make 107.
        if (pending.size() >= BatchSize) {
            for (auto& upload : pending)
                ShowFailure(co_await upload);
            pending.clear();
        }
    }
    // The last batch is awaited too, so that its failures are shown and the export ends when its files are there.
    for (auto& upload : pending)
        ShowFailure(co_await upload);
    m_Logger.Information("Exported {0} maps as {1} to {2}", index, version, Env());
}

Task<> ExportAllMaps::UploadLevels()
{
    const std::string folder = m_LevelsDropdown->Option(m_LevelsDropdown->Value());
    if (folder.empty() || m_IsExporting || !MahjongEditor::CheckDocumentName(folder, m_Logger))
        co_return;
    m_IsExporting = true;
    const ScopeGuard done([this] { m_IsExporting = false; });
    m_Info->SetText("");
    // The files are collected first, as the progress needs their total. Sub-folders and other
    // extensions are left out.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsRoot() / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    const FtpTarget target = FtpTarget::FromSettings();
    for (std::size_t k = 0; k < files.size(); ++k) {
        m_CurrentProgress = static_cast<float>(k) / static_cast<float>(files.size());
        const auto bytes = Files::Read(files[k]);
        if (!bytes)
            throw Exception("The level file " + files[k].string() + " can't be read");
        // The bytes go as they were read, without the ToAscii that the map texts pass through.
        ShowFailure(co_await UploadToFtp(
            target, Env(), "Levels/" + folder + "/" + files[k].filename().string(), *bytes, m_OnlyNewToggle->IsOn()));
    }
}

void ExportAllMaps::PopulateLevelsDropdown()
{
    std::vector<std::string> folders;
    // With the error code a root that can't be opened gives an empty list; without it the iterator
    // would throw.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsRoot(), error))
        if (entry.is_directory())
            folders.push_back(entry.path().filename().string());
    m_LevelsDropdown->SetOptions(folders);
    m_LevelsDropdown->SetValueWithoutNotify(0);
}

void ExportAllMaps::OnUpdate()
{
    // Critically damped, as a spring that comes to rest on the target without passing it.
    const float current = m_ProgressScrollbar->FillAmount();
    // Both must be small: a bar at rest far from its target has no speed yet, and one passing
    // close to it may still be moving.
    if (std::abs(current - m_CurrentProgress) < 0.0005f && std::abs(m_ProgressVelocity) < 0.0005f)
        return;
    const double now = Time::Now();
    // Frames at rest don't touch m_LastUpdate, so the first step after a pause would be huge. The
    // cap of 0.1 keeps the bar from jumping.
    const float deltaTime = static_cast<float>(std::clamp(now - std::exchange(m_LastUpdate, now), 0.0, 0.1));
    const float omega = 2.f / SmoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: at the longest step x is 5 * 0.1 = 0.5, which gives
    // 0.6063 against the exact 0.6065.
    const float exponential = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - m_CurrentProgress;
    // From rest at 0 towards 1 with a step of 0.1: change is -1, temp is -0.5, the speed becomes
    // 1.52 and the bar goes to 1 - 1.5 * 0.6063 = 0.09.
    const float temp = (m_ProgressVelocity + omega * change) * deltaTime;
    m_ProgressVelocity = (m_ProgressVelocity - omega * temp) * exponential;
    m_ProgressScrollbar->SetFillAmount(m_CurrentProgress + (change + temp) * exponential);
}

} // namespace Features::MapExporter
