/*
 * Reports the picture collection's progress to analytics and offers cheats for testing it. Init
 * sends a start event and then subscribes to bought steps, turning each into a change event built
 * from the snapshot that arrives with it. The preprocessor works on events sent by others: it
 * picks out balance changes that carry the collection's own reasons and attaches the current
 * picture's state.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionAnalytics.h"

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;

void PaperCutApplicationAnalyticsService::Init()
{
    m_Analytics.Send(PaperCutApplicationCollectionMetaStartedAction{
        .ApplicationsCompleted = static_cast<int>(m_User.GetHistory().size())});
    m_Collection.OnUpgradeApplication.Subscribe(
        this, [this](const std::string& zone, const PaperCutApplicationStateInfo& snapshot) {
            // The new step is already stored when this runs, so the first step of a zone reports a
            // ZoneProgress of 1.
            m_Analytics.Send(PaperCutApplicationCollectionMetaChangedAction{
                .ApplicationsCompleted = static_cast<int>(m_User.GetHistory().size()),
                .TaskCompleted = {.Application = snapshot.Name,
                    .Zone = zone,
                    .ZoneProgress = snapshot.ProgressCurrent.GetOr(zone),
                    .ApplicationProgress = snapshot.TotalCurrentProgress(),
                    .IsLastStep = snapshot.AppliqueCompleted()}});
        });
}

void PaperCutApplicationCollectionEventPreprocessor::Process(IAnalyticsEvent& event)
{
    if (event.Name() != "balance_changed")
        return;
    const auto reason = event.TryGetValue("reason");
    if (!reason || (*reason != RewardReason && *reason != ApplicationCollectionUsedReason))
        return;
    const auto snapshot = m_Collection.GetCurrentPaperApplicationStateInfo();
    // Zone stays unset, as the state describes the whole picture. With no current picture the
    // snapshot is empty: the name is "", the progress is 0 and IsLastStep is true, because there
    // are no pieces left to check.
    const TaskCompletedModel current{.Application = snapshot.Name,
        .ZoneProgress = 0,
        .ApplicationProgress = snapshot.TotalCurrentProgress(),
        .IsLastStep = snapshot.AppliqueCompleted()};
    event.AddParam("task_current", ToJson(current).Dump(true));
}

void PaperCutApplicationCollectionDebugOptions::Describe(DebugOptions& options)
{
    options.Category("Cheats");
    options
        .Number(
            "ApplicationPointsAmount", [this] { return m_User.ApplicationPointsAmount(); },
            [this](std::int64_t value) {
                // The service takes a difference, not a total: with 40 stars, entering 100 asks
                // for 60 more and entering 10 asks for -30.
                m_User.AddApplicationPoints("cheats", value - m_User.ApplicationPointsAmount());
            })
        .Range(0, 250);
    options.Value("CurrentApplique", [this] { return m_Collection.GetCurrentPaperApplicationStateInfo().Name; });
    options.Action("Application Collections Reset", [this] { m_Debugger.ResetProgress(); });
    options.Action("Pass Current Applique", [this] {
        // The history has to be updated first, since the next picture is chosen as the first one
        // not in it.
        m_User.SaveCurrentCollectionToHistory();
        m_Collection.UpdateActualPaperCutApplication();
    });
    options.Action("Delete everything downloaded", [this] {
        for (const auto& item : m_Collection.GetAllPaperApplications())
            m_Content.Delete(item.ResourcePath);
    });
}

} // namespace Features::PaperCutApplicationCollection
