#pragma once

#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "game/features/events/leagues/LeaguesScreenSystems.h"
#include "game/features/events/leagues/views/LeaguesTransformationActors.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Features::Leagues {

/// The garden's stages: its animator's integer "Level" is the applied stage plus the shift, and "Upgrade" grows the
/// new one in.
class LeaguesGardenAnimationsView : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(float, defaultTimeForAnimations, m_DefaultTime, 1.0f)
    OPTIONAL_FIELD(std::vector<float>, timeForStageAnimations, m_StageTimes)
    OPTIONAL_FIELD(int, indexToAnimationShift, m_Shift, 2)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, LeaguesGardensService& gardens)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Gardens = &gardens;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json& data) override;

private:
    void OnStart() override;
    Task<> NextStage(LeaguesGardensNewProgress progress, int stage);

    ILeaguesService* m_Leagues = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    int m_CurrentStage = -1;
};

/// One place of the garden where a character can stand.
class LeaguesGardenCharacterPosition : public Component {
    Q_OBJECT
    /// The garden's animator stages, from 1, at which the place exists.
    FIELD(std::vector<int>, stages, m_Stages)
    /// Places that a character here makes unusable; one that lists itself takes a single character.
    OPTIONAL_FIELD(std::vector<Ref<LeaguesGardenCharacterPosition>>, blockedPositions, m_Blocked)

public:
    bool IsAvailableForStage(int stage) const { return std::ranges::find(m_Stages, stage) != m_Stages.end(); }
    std::vector<Ref<LeaguesGardenCharacterPosition>> GetBlockedPositions() const { return m_Blocked; }
};

/// A figure in the garden wearing a participant's face and colour.
class LeaguesGardenCharacter : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Picture>, avatar, m_Avatar)
    OPTIONAL_FIELD(Ref<Picture>, avatarBackground, m_AvatarBackground)
    OPTIONAL_FIELD(std::vector<Ref<Picture>>, themeColored, m_ThemeColored)
    /// With the triggers "Show" and "Hide".
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(float, showAnimationTime, m_ShowTime, 0.6f)
    OPTIONAL_FIELD(float, hideAnimationTime, m_HideTime, 0.5f)
    /// Where it may stand.
    FIELD(std::vector<Ref<LeaguesGardenCharacterPosition>>, positions, m_Positions)

public:
    void SetData(
        const std::string& avatar, const Profile::ProfileColor& background, const Profile::ProfileColor& theme);
    Task<> Show();
    Task<> Hide();
    const std::vector<Ref<LeaguesGardenCharacterPosition>>& Positions() const { return m_Positions; }
};

/// Puts up to five characters on the garden's places for its stage, the first wearing the player's face.
class LeaguesGardenCharacters : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(SceneObject, charactersHiddenRoot, m_HiddenRoot)
    FIELD(std::vector<Ref<LeaguesGardenCharacter>>, characters, m_Characters)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, LeaguesGardensService& gardens,
        Profile::IProfileSystem& faces, Profile::IProfileService& profile)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Gardens = &gardens;
        m_Faces = &faces;
        m_Profile = &profile;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json& data) override;
    Task<> ShowCharactersForStage(int stageIndex);
    /// The characters standing now; the player's first.
    std::vector<Ref<LeaguesGardenCharacter>> Shown() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void PutAway();
    Task<> AnimateCurrentCharacters(bool show);
    void DressPlayer();

    ILeaguesService* m_Leagues = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    Profile::IProfileSystem* m_Faces = nullptr;
    Profile::IProfileService* m_Profile = nullptr;
    std::vector<Ref<LeaguesGardenCharacter>> m_Selected;
    Ref<LeaguesGardenCharacter> m_UserCharacter;
};

/// The percent of the garden's download, or its retry after a failure.
class LeaguesGardenLoaderView : public Component {
    Q_OBJECT
    /// Its text has the percent as its argument.
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, loadingText, m_LoadingText)
    FIELD(SceneObject, progressView, m_ProgressView)
    FIELD(SceneObject, restartDownloadView, m_RestartView)
    OPTIONAL_FIELD(Ref<Button>, restartButton, m_RestartButton)
    OPTIONAL_FIELD(float, refreshIntervalSeconds, m_RefreshInterval, 0.5f)

public:
    void Construct(ILeaguesGardensSystem& gardens) { m_Gardens = &gardens; }
    void Observe(const std::string& league);
    void SetVisible(bool visible);
    void RestartDownload();
    void SetLoadPercent(int percent);

private:
    void OnCreate() override;
    void OnDestroy() override { ++m_RequestId; }
    Task<> Observation(std::string league, int request);

    ILeaguesGardensSystem* m_Gardens = nullptr;
    int m_RequestId = 0;
    std::optional<std::string> m_Observed;
};

/// Keeps the current league's garden in the lobby, and changes it only while the league screen is closed.
class LeaguesLobbyGardenLoader : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(Ref<LeaguesGardenLoaderView>, loader, m_Loader)
    FIELD(SceneObject, gardenContainer, m_GardenContainer)
    OPTIONAL_FIELD(float, checkDownloadedInterval, m_CheckInterval, 1.0f)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, ILeaguesGardensSystem& gardens)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Gardens = &gardens;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    void LoadLeagueGarden();

private:
    void OnCreate() override;
    void OnStart() override { LoadLeagueGarden(); }
    Task<> Load(int request);

    ILeaguesService* m_Leagues = nullptr;
    ILeaguesGardensSystem* m_Gardens = nullptr;
    bool m_PendingLeagueUpdate = false;
    bool m_IsInLeagueScreen = false;
    int m_Request = 0;
};

/// Shows the first-try multiplier's picture.
class LeaguesFirstTryMultiplierView : public Component {
    Q_OBJECT
    FIELD(Ref<Picture>, image, m_Image)
    FIELD(std::vector<float>, multipliers, m_Multipliers)
    FIELD(std::vector<std::string>, sprites, m_Sprites)

public:
    void Construct(LeaguesFirstTryService& firstTry) { m_FirstTry = &firstTry; }

private:
    void OnStart() override;

    LeaguesFirstTryService* m_FirstTry = nullptr;
};

/// Shows the first-try multiplier as a whole number in its text.
class LeaguesFirstTryTextMultiplierView : public Component {
    Q_OBJECT
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, text, m_Text)

public:
    void Construct(LeaguesFirstTryService& firstTry) { m_FirstTry = &firstTry; }

private:
    void OnStart() override;

    LeaguesFirstTryService* m_FirstTry = nullptr;
};

} // namespace Features::Leagues
