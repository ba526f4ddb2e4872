#include "engine/device/Files.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "game/editor/levelrunner/BotResultsFolder.h"
#include "game/editor/levelrunner/LevelRunnerProgressTableItemView.h"
#include "game/editor/levelrunner/LevelRunnerService.h"

#include <iostream>

namespace Features::LevelRunner {
namespace {

namespace fs = std::filesystem;
using MahjongEditor::MapEditorConstants;

struct BatchState {
    std::optional<int> ExitCode;
};

Logger BatchLogger()
{
    return LoggerCreator::ForChannel("LevelRunner");
}

fs::path ResultsFolder()
{
    return fs::path(LevelRunnerConstants::ResultsFolderName);
}

fs::path PreloadedDataFolder()
{
    return fs::path(LevelRunnerConstants::PreloadedDataFolderName);
}

/// A step's failure ends the process: its kind and text on the standard output, and exit code 1.
int Failed(const std::exception& error)
{
    std::cout << Describe(error) << std::endl;
    return 1;
}

/// Removes a folder that is empty; throws for one that still holds files.
void RemoveEmptyFolder(const fs::path& folder)
{
    if (!fs::exists(folder))
        return;
    if (!fs::is_empty(folder))
        throw IOException(Format("The folder \"{0}\" still holds files of an earlier run", folder.string()));
    fs::remove(folder);
}

void CheckRunNameOrThrow(const std::string& name)
{
    if (!CheckRunName(name, BatchLogger()))
        throw ArgumentException(Format("Refused the run name \"{0}\"", name));
}

/// Signs in with the editor account, whose address and password the settings hold.
Task<> SignIn(Container* services)
{
    auto& authorization = services->Resolve<FirebaseAuthorization::IFirebaseAuthorizationService>();
    if (!authorization.IsAuthorized() && !co_await authorization.AuthorizeByEmail())
        throw InvalidOperationException("The editor account could not sign in");
}

} // namespace

std::optional<int> LevelRunnerService::ExitCode()
{
    return Static<BatchState>().ExitCode;
}

Task<> LevelRunnerService::RunBatchSteps(Container* services)
{
    std::optional<int> code;
    if (!code)
        code = co_await PreloadData(services);
    if (!code)
        code = co_await Run(services);
    if (!code)
        code = co_await UploadResults(services);
    Static<BatchState>().ExitCode = code.value_or(0);
}

Task<std::optional<int>> LevelRunnerService::PreloadData(Container* services)
{
    try {
        const auto value = GetCommandLineArg(MapBotPreloadDataArgument);
        if (!value || value->empty())
            co_return std::nullopt;
        co_await SignIn(services);
        RemoveEmptyFolder(ResultsFolder());
        RemoveEmptyFolder(PreloadedDataFolder());

        std::vector<std::optional<LevelBotRunConfig>> configs;
        for (const auto& piece : Strings::Split(*value, LevelRunnerConstants::QueueSeparator)) {
            const auto text = Strings::Trim(piece);
            configs.push_back(text.empty() ? std::nullopt : std::optional(Deserialize<LevelBotRunConfig>(text)));
        }
        // No run of the queue may name a file outside its folder, nor two runs one file.
        std::vector<std::string> names;
        for (const auto& config : configs) {
            if (!config)
                continue;
            CheckRunNameOrThrow(config->RunName);
            if (std::ranges::find(names, config->RunName) != names.end()) {
                BatchLogger().Error("Two runs of the queue are named \"{0}\"", config->RunName);
                throw ArgumentException(Format("Two runs of the queue are named \"{0}\"", config->RunName));
            }
            names.push_back(config->RunName);
        }

        fs::create_directories(PreloadedDataFolder());
        for (const auto& config : configs) {
            if (!config)
                throw ArgumentNullException("The queue holds an empty run configuration");
            const auto row = services->Instantiate<LevelRunnerProgressTableItemView>();
            const auto data = co_await row->PreloadData(config->LevelBotSublevelsConfigs);
            RunPreloadData preloaded{.IsFreelance = config->IsFreelance};
            for (const auto& [sub, runData] : data) {
                preloaded.LevelBotRunItemConfigs.push_back(sub);
                preloaded.LevelBotRunsData.push_back(runData);
            }
            Files::Write(Files::Inside(PreloadedDataFolder(), config->RunName), Serialize(preloaded));
        }
        co_return 0;
    } catch (const std::exception& error) {
        co_return Failed(error);
    }
}

Task<std::optional<int>> LevelRunnerService::Run(Container* services)
{
    try {
        const auto value = GetCommandLineArg(MapBotConfigArgument);
        if (!value || value->empty())
            co_return std::nullopt;
        const auto config = Deserialize<LevelBotRunConfig>(*value);
        CheckRunNameOrThrow(config.RunName);
        const auto row = services->Instantiate<LevelRunnerProgressTableItemView>();

        const auto file = Files::Inside(PreloadedDataFolder(), config.RunName);
        const auto text = Files::Read(file);
        if (!text)
            co_return 1;
        const auto preloaded = Deserialize<RunPreloadData>(*text);
        if (preloaded.LevelBotRunItemConfigs.size() < preloaded.LevelBotRunsData.size())
            throw FormatException(
                Format("The preloaded data of \"{0}\" has fewer sub-levels than data", config.RunName));

        LevelRunnerProgressTableItemView::PreloadedData data;
        for (std::size_t i = 0; i < preloaded.LevelBotRunsData.size(); ++i)
            data.emplace_back(preloaded.LevelBotRunItemConfigs[i], preloaded.LevelBotRunsData[i]);
        if (!data.empty()) {
            co_await row->Init(config, std::move(data));
            co_await row->Run();
            co_await row->SaveResultsToFile(preloaded.IsFreelance);
        }
        fs::remove(file);
        co_return 0;
    } catch (const std::exception& error) {
        co_return Failed(error);
    }
}

Task<std::optional<int>> LevelRunnerService::UploadResults(Container* services)
{
    try {
        if (!HaveCommandLineArgKey(UploadResultsArgument))
            co_return std::nullopt;
        if (!fs::is_directory(ResultsFolder()))
            co_return 1;
        co_await SignIn(services);

        struct Group {
            std::string Folder;
            std::vector<LevelBotRunResultData> Results;
            std::vector<fs::path> Files;
        };
        std::vector<Group> groups;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(ResultsFolder())) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        for (const auto& file : files) {
            const auto text = Files::Read(file);
            if (!text || Strings::IsBlank(*text))
                continue;
            const auto json = Json::Parse(*text);
            if (json.IsNull())
                continue;
            auto result = FromJson<LevelBotRunResultData>(json);
            if (result.FolderToSave.empty())
                throw ArgumentNullException(
                    Format("The result \"{0}\" names no results folder", file.filename().string()));
            if (!MahjongEditor::CheckDocumentName(result.FolderToSave, BatchLogger()))
                throw ArgumentException(
                    Format("The result \"{0}\" names a results folder that can't be", file.filename().string()));
            auto group = std::ranges::find(groups, result.FolderToSave, &Group::Folder);
            if (group == groups.end())
                group = groups.insert(groups.end(), Group{result.FolderToSave, {}, {}});
            group->Results.push_back(std::move(result));
            group->Files.push_back(file);
        }

        const auto snapshot =
            co_await Hosted::DocumentDatabase::EditorInstance().GetCollection(MapEditorConstants::BotResultsKey());
        for (const auto& group : groups) {
            auto folder = BotResultsFolder::Read(snapshot, group.Folder);
            folder.Merge(group.Results);
            co_await BotResultsFolder::Write(group.Folder, std::move(folder));
            // A file goes only once its results are in the database: a write that fails loses nothing.
            for (const auto& file : group.Files)
                fs::remove(file);
        }
        co_return 0;
    } catch (const std::exception& error) {
        co_return Failed(error);
    }
}

} // namespace Features::LevelRunner
