// The challenge's week and the level files that it downloads.
#include "Targets.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeLevelsServices.h"
#include "game/features/progress/levels/LevelsUtils.h"

namespace Fuzzing {
namespace {

using namespace Features;
using namespace Features::DailyWeeklyChallenge;
using namespace Kestrel::Template::Features::Downloading;

constexpr std::string_view ContentServer = "https://content.fuzz.invalid/";

class Week final : public EmptyDailyWeeklyChallengeService {
public:
    // Stays empty when the input has no "Week", so the services then meet a challenge without
    // level data.
    std::optional<DailyWeeklyChallengeLevelsData> Levels;
    std::optional<DailyWeeklyChallengeLevelsData> ChallengeLevelsData() const override { return Levels; }
};

class Address final : public IDownloadingServiceServerAddress {
public:
    std::string ServerAddress() const override { return std::string(ContentServer); }
    std::string AppendToServerAddress(std::string_view path) const override
    {
        return ServerAddress() + std::string(path);
    }
    std::string DownloadingFolder() const override { return DataFolder::Persistent().string(); }
    std::string AppendToDownloadingFolder(std::string_view path) const override
    {
        return (DataFolder::Persistent() / path).string();
    }
};

/// The content server's files by path; a text is stored as it stands, so that a damaged download reaches the disk.
class Downloads final : public IDownloadingService, public Owner {
public:
    // Borrowed from the parsed input, which must outlive this object. Null means that the input
    // brought no files, and each download then ends as not found.
    const Json* Files = nullptr;

    void Init(int) override {}
    void DownloadInBackground(DownloadingServiceSchemes) override {}
    // One missing file turns the whole result into `NotFound404`, yet the loop goes on, so the
    // files that were found are still stored. The caller can thus meet a half-filled folder.
    Task<DownloadingServiceDownloadResult> Download(DownloadingServiceSchemes schemes) override
    {
        DownloadingServiceDownloadResult result{DownloadingServiceDownloadResultCode::Success, {}};
        // Both sides are made canonical, so that ".." and links are resolved before the paths are
        // compared.
        const auto folder = std::filesystem::weakly_canonical(DataFolder::Persistent());
        for (const auto& scheme : schemes) {
            const auto stored = std::filesystem::weakly_canonical(scheme.LocalPath);
            // Compares whole path components, not characters: the folder must be used up before
            // the first difference. With the folder /d/p, /d/p/x passes, while /d/pq/x stops at
            // "pq" and /d ends too early; both are findings.
            if (std::mismatch(folder.begin(), folder.end(), stored.begin(), stored.end()).first != folder.end())
                throw Finding("A download was to be stored outside the data folder: " + scheme.LocalPath);
            const Json* file = scheme.RemotePath.starts_with(ContentServer) && Files
                ? Files->Find(std::string_view(scheme.RemotePath).substr(ContentServer.size()))
                : nullptr;
            if (!file) {
                result.ResultCode = DownloadingServiceDownloadResultCode::NotFound404;
                continue;
            }
            // Any value but a text is written as its JSON, so an input can hold a level file as a
            // plain nested object.
            Files::Write(scheme.LocalPath, file->IsString() ? file->AsString() : file->Dump());
        }
        // Gives up one frame before answering, so callers have to cope with a download that is not
        // finished at once. The files are already on the disk by then.
        co_await Wait::NextFrame();
        co_return result;
    }
    Task<bool> IsDownloaded(DownloadingServiceScheme) override { return TaskFromResult(false); }
    bool IsDownloading(const DownloadingServiceScheme&) const override { return false; }
    Task<float> GetDownloadProgress(DownloadingServiceScheme) override { return TaskFromResult(0.0F); }
    void StopDownload(const DownloadingServiceSchemes&) override {}
    Task<> Delete(DownloadingServiceSchemes) override { return CompletedTask(); }
    bool IsAnythingDownloading() const override { return false; }
};

} // namespace

/// `{"Week": the week's versions, "Level": 1 to 7, "Files": {path on the content server: file}}`: the level is checked,
/// its boards are dealt for a few attempts and played, and its stored files are read again.
void FuzzChallenge(std::string_view text)
{
    const Json input = Json::Parse(text);
    // One process runs many inputs, so files stored for the last one must go first. The error
    // codes keep a failing file system from throwing an exception that the fuzzer's entry point
    // does not catch.
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder::Persistent(), ignored);
    std::filesystem::create_directories(DataFolder::Persistent(), ignored);

    Week week;
    if (const Json* levels = input.Find("Week"))
        week.Levels = FromJson<DailyWeeklyChallengeLevelsData>(*levels);
    // A missing or non-integer level counts as 1. The number is not clamped here, so 0 or 99
    // reaches the loader's own check.
    const Json* level = input.Find("Level");
    const int number = level && level->IsInteger() ? level->AsInt() : 1;
    Address address;
    Downloads downloads;
    downloads.Files = input.Find("Files");
    DailyWeeklyChallengeLevelsDownloadService versions(week, downloads, address);
    DailyWeeklyChallengeLevelsLoadService loader(versions);

    // A level that cannot be loaded is an ordinary end for an input. Past this point the loader
    // has given its word, which is why a missing configuration below is a finding.
    if (!Await(loader.EnsureLevelCanBeLoaded(number)))
        return;
    const auto config = Await(loader.LoadMapConfig(number));
    if (!config)
        throw Finding("A level that can be loaded has no configuration");

    MahjongGame::MahjongService rules;
    rules.Init(MahjongGame::MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    MahjongMapGenerator::MahjongMapGeneratorService generator(rules);
    // Attempts 0, 1 and 2 share one rules object and one generator, so each board starts over
    // whatever the last game left behind.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto loaded =
            Await(Levels::LevelsUtils::GetLoadMapsResult(attempt, *config, std::nullopt, &loader, &generator));
        for (const auto& board : loaded.Levels) {
            rules.StartGame(board.Map);
            PlayOut(rules);
        }
    }
}

} // namespace Fuzzing
