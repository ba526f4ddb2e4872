/*
 * Replaces the services for progress, levels and downloads with small objects whose public fields
 * a test sets and reads directly. Progress changes made through the Change methods also raise
 * events, while downloads record what was asked and give a preset answer after a frame.
 */
#pragma once

#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/downloading/IDownloadingService.h"

/// Stand-ins for rule tests of features that follow the player's level or download their content.
namespace Testing {

class TestUserProgress : public Features::UserProgress::IUserProgressService {
public:
    // Setting these fields directly raises no event; ChangeLevel and ChangeAttempt do.
    int Level = 1;
    int DisplayedLevel = 1;
    int Attempt = 0;

    void Init() override {}
    int GetLevel() const override { return Level; }
    int GetAttempt() const override { return Attempt; }
    int GetDisplayedLevel() override { return DisplayedLevel; }
    // Until this is called the displayed level lags behind: after ChangeLevel to 2 from the start,
    // GetLevel gives 2 and GetDisplayedLevel still 1.
    void ActualizeDisplayedLevel() override { DisplayedLevel = Level; }

    void ChangeLevel(std::string_view, int newLevel) override
    {
        // Stored before the event, so that a listener asking GetLevel gets the new value. The
        // event is raised even if the level stays the same.
        Level = newLevel;
        OnLevelChanged.SafeInvoke(newLevel);
    }

    void ChangeAttempt(std::string_view, int newAttempt) override
    {
        Attempt = newAttempt;
        OnAttemptChanged.SafeInvoke(newAttempt);
    }
};

/// Plays no level: the test raises the events.
class TestLevels : public Features::Levels::ILevelsService,
                   public Features::Levels::ILevelConfigUpdateService,
                   public Owner {
public:
    // Changes only when the test sets it; StartLevel and InterruptLevel leave it alone.
    bool InLevel = false;

    void Init() override {}
    bool IsInLevel() const override { return InLevel; }
    Task<> StartLevel(std::optional<Features::Levels::LevelServiceLoadMapsResult>) override { return {}; }
    void InterruptLevel() override {}
    Task<std::optional<std::string>> GetDifficultLevelName(int) override { co_return "Normal"; }
    // Every level passes unchanged, even zero or a negative one.
    int ClampLevel(int level) const override { return level; }
};

/// Answers every download on the next frame.
class TestDownloads : public Kestrel::Template::Features::Downloading::IDownloadingService, public Owner {
public:
    using Scheme = Kestrel::Template::Features::Downloading::DownloadingServiceScheme;
    using Result = Kestrel::Template::Features::Downloading::DownloadingServiceDownloadResult;
    using Code = Kestrel::Template::Features::Downloading::DownloadingServiceDownloadResultCode;

    // Read after the wait in Download, so a change made before the next frame still affects a
    // pending download.
    Code Answer = Code::Success;
    /// The remote paths asked for.
    std::vector<std::string> Requests;

    Task<Result> Download(std::vector<Scheme> schemes) override
    {
        // Paths are noted before the wait, so they are listed while the answer is pending. A path
        // asked for twice is listed twice.
        for (const Scheme& scheme : schemes)
            Requests.push_back(scheme.RemotePath);
        co_await Wait::NextFrame();
        co_return Result{Answer, {}};
    }

    void Init(int) override {}
    // Goes through Download, so these paths are recorded too; the result is dropped.
    void DownloadInBackground(std::vector<Scheme> schemes) override { Download(std::move(schemes)); }
    // Stays false even after a successful Download, as no finished downloads are remembered.
    Task<bool> IsDownloaded(Scheme) override { co_return false; }
    bool IsDownloading(const Scheme&) const override { return false; }
    Task<float> GetDownloadProgress(Scheme) override { co_return 0.f; }
    void StopDownload(const std::vector<Scheme>&) override {}
    Task<> Delete(std::vector<Scheme>) override { return {}; }
    bool IsAnythingDownloading() const override { return false; }
};

} // namespace Testing
