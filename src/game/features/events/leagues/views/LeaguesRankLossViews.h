#pragma once

#include "game/features/events/leagues/views/LeaguesScreenViews.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::Leagues {

/// Shows the warning that the bots pushed the player down: once every transformation has finished and the garden
/// has nothing left to play, it expands the table, centres and highlights the player's row and says how many places
/// were lost, until the player closes it. One showing for the component's life.
class LeaguesMainScreenRankLossWarning : public LeaguesTransformationActorComponent {
    Q_OBJECT
    /// One text for each loss: "Default", "OutPromotion" and "EnterDemotion".
    FIELD(std::vector<Ref<Kestrel::Platform::Localization::LocalizationTextView>>, texts, m_Texts)
    FIELD(std::vector<RankLossType>, lossTypes, m_LossTypes)
    /// With the trigger "Hide".
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, graphicObject, m_GraphicObject)
    FIELD(SceneObject, highlightObj, m_Highlight)
    FIELD(Ref<LeaguesMembersScroll>, scroll, m_Scroll)
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    OPTIONAL_FIELD(float, showAnimationDuration, m_ShowDuration, 0.4f)
    OPTIONAL_FIELD(float, hideAnimationDuration, m_HideDuration, 0.3f)
    OPTIONAL_FIELD(float, scrollPlayerToCenterDuration, m_CenterDuration, 0.5f)

public:
    void Construct(ILeaguesSystem& system, ILeaguesRankLossWarningSystem& warningSystem,
        LeaguesRankLossWarningService& warnings, Kestrel::Template::Features::Tutorial::ITutorialService& tutorials,
        LeaguesGardensService& gardens, ILeaguesService& leagues)
    {
        ConstructBase(system);
        m_WarningSystem = &warningSystem;
        m_Warnings = &warnings;
        m_Tutorials = &tutorials;
        m_Gardens = &gardens;
        m_Leagues = &leagues;
    }
    int Order() const override { return std::numeric_limits<int>::max(); }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override;
    void Close() { m_Closed = true; }

private:
    void OnCreate() override;
    void OnEnable() override { m_TransformationsCount = 0; }
    void OnDestroy() override;
    bool ShowAvailable() const;
    Task<> RankLossProcess();

    ILeaguesRankLossWarningSystem* m_WarningSystem = nullptr;
    LeaguesRankLossWarningService* m_Warnings = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Tutorials = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    ILeaguesService* m_Leagues = nullptr;
    int m_TransformationsCount = 0;
    bool m_Closed = false;
    bool m_Shown = false;
};

/// A short hint on the league screen while it is offline, which a tap or three seconds close.
class LeaguesMainScreenOfflineHint : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(SceneObject, offlineHint, m_Hint)
    OPTIONAL_FIELD(float, hintDisplayTime, m_DisplayTime, 3.0f)

public:
    void Construct(ILeaguesSystem& system) { ConstructBase(system); }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override { return Task<>{}; }
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    Task<> CloseAfterDelay(int token);
    void Hide();

    int m_Operation = 0;
};

} // namespace Features::Leagues
