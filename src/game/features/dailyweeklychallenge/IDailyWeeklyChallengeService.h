#pragma once

namespace Features::DailyWeeklyChallenge {

/// When the challenge's tutorial is offered: always, at the first chance after a start, or once its popup is opened.
enum class DailyWeeklyChallengeTutorialAccessType { Default, GameEntry, ManualEntry };

class IDailyWeeklyChallengeService {
public:
    virtual ~IDailyWeeklyChallengeService() = default;

    virtual bool Enabled() const = 0;
    virtual int MinLevel() const = 0;
    virtual DailyWeeklyChallengeTutorialAccessType TutorialAccessType() const = 0;
    /// Tutorials have been looked for since the game started.
    virtual bool IsFirstTutorialEntry() const = 0;
    virtual void SetIsFirstTutorialEntry(bool isFirstTutorialEntry) = 0;
};

class EmptyDailyWeeklyChallengeService : public IDailyWeeklyChallengeService {
public:
    bool Enabled() const override { return false; }
    int MinLevel() const override { return 0; }
    DailyWeeklyChallengeTutorialAccessType TutorialAccessType() const override { return {}; }
    bool IsFirstTutorialEntry() const override { return false; }
    void SetIsFirstTutorialEntry(bool) override {}
};

} // namespace Features::DailyWeeklyChallenge
