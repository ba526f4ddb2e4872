/*
 * Holds the league tutorial's pieces in step with the league screen: a gate that mirrors the
 * screen's opening and closing into the tutorial service, and views that fill themselves when they
 * come to life. The views read the league's participants, garden steps and spots once and do not
 * follow later changes. Where their data is missing, they leave out what depends on it.
 */
#include "game/features/events/leagues/views/LeaguesTutorialViews.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::Leagues {

REGISTER_QML_TYPE(LeagueFlyAnimationTutorialComponent)
REGISTER_QML_TYPE(LeagueGardenCharactersTutorialComponent)
REGISTER_QML_TYPE(LeagueProgressPauseTutorialComponent)
REGISTER_QML_TYPE(LeaguesScreenOpenTutorialGate)
REGISTER_QML_TYPE(LeaguesHintWithRewardsTutorialComponent)

std::optional<Task<>> LeaguesScreenOpenTutorialGate::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    // The flag rises when the opening starts but falls only when the closing finishes, so it stays
    // true throughout the closing.
    if (transformation == LeaguesSystemTransformation::OpenLeagueScreen)
        m_Tutorial->IsScreenOpen = true;
    return Task<>{};
}

std::optional<Task<>> LeaguesScreenOpenTutorialGate::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation != LeaguesSystemTransformation::CloseLeagueScreen)
        return Task<>{};
    m_Tutorial->IsScreenOpen = false;
    // Not passed: where the league's tutorial may still run, the lobby starts it again once nothing covers it.
    const auto running = m_Tutorials->GetCurrentLevel();
    // Only the league's own tutorial is ended; another one that happens to run is left alone.
    if (running && running->Id() == LeaguesConstants::TutorialLeaguesId)
        m_Tutorials->TerminateTutorial();
    return Task<>{};
}

void LeaguesScreenOpenTutorialGate::OnDestroy()
{
    // Unregisters first, then clears the flag, since no closing will reach this gate any more. The
    // service is still null if Construct never ran.
    LeaguesTransformationActorComponent::OnDestroy();
    // The lobby went with its screen.
    if (m_Tutorial)
        m_Tutorial->IsScreenOpen = false;
}

Task<> LeagueFlyAnimationTutorialComponent::Fly()
{
    co_await Wait::NextFrame();
    const auto spot = m_Spots->GetSpot(LeaguesConstants::FlyAnimationEndTutorialSpot);
    if (!spot)
        co_return;
    // The target is read once, so all the particles head for the same point even if the spot moves
    // meanwhile.
    const QPointF to = spot->Transform().WorldPosition();
    // Particles and start places pair up by index, and the shorter list sets the number: 5
    // particles with 3 places send off 3.
    for (std::size_t i = 0; i < m_Particles.size() && i < m_StartPositions.size(); ++i) {
        const SceneObject particle = m_Particles[i];
        particle.SetWorldPosition(m_StartPositions[i].WorldPosition());
        particle.SetActive(true);
        Tweens::MoveWorld(particle, to, m_FlightDuration).SetEase(Ease::InOutCubic).OnComplete(this, [particle] {
            if (particle)
                particle.SetActive(false);
        });
        // Spaces the launches without waiting for landings: with the default 0.6 seconds of
        // flight, the third leaves after about 0.1 and lands at about 0.7.
        co_await Wait::Seconds(0.05);
    }
}

void LeagueGardenCharactersTutorialComponent::OnStart()
{
    // The first figure is the player's; without it the bots are not set up either.
    if (m_Characters.empty() || !m_Characters.front())
        return;
    const auto player = m_Faces->GetAvatarData();
    m_Characters.front()->SetData(player.Avatar, player.AvatarBackground, m_Faces->GetThemeColor());
    std::vector<LeaguesParticipantReadonlyData> bots;
    for (const auto& participant : m_Leagues->GetParticipants())
        if (!participant.IsPlayer())
            bots.push_back(participant);
    // Shuffles the local list, so the figures show a random choice of bots.
    Game::Utils::CollectionsUtils::Shuffle(bots);
    // Figure k takes bot k - 1. With 4 figures and 2 bots, figures 1 and 2 are filled and figure 3
    // is not activated here. An empty slot uses up its bot.
    for (std::size_t k = 1; k < m_Characters.size() && k - 1 < bots.size(); ++k) {
        if (!m_Characters[k])
            continue;
        m_Characters[k]->Object().SetActive(true);
        const auto avatar = m_Faces->GetAvatarDataById(bots[k - 1].AvatarIndex());
        m_Characters[k]->SetData(
            avatar.Avatar, avatar.AvatarBackground, m_Faces->GetThemeColorById(bots[k - 1].ThemeIndex()));
    }
    for (const auto& character : m_Characters)
        if (character)
            character->Show();
}

Task<> LeaguesHintWithRewardsTutorialComponent::Show()
{
    const auto steps = m_Leagues->Started() ? m_Gardens->GetProgressInfo(m_Leagues->GetLeagueType()) : std::nullopt;
    // No running league, no progress info and an empty list all hide the hint; the check also
    // guards the `back()` below.
    if (!steps || steps->empty()) {
        Object().SetActive(false);
        co_return;
    }
    // Each view is awaited before the next is begun, so they are made in the order of the list.
    for (const auto& reward : steps->back().Rewards)
        co_await m_Rewards->CreateView(reward, m_Row);
}

} // namespace Features::Leagues
