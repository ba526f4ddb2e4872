/*
 * Describes the analytics events of the picture collection and the classes that send or extend
 * them. An event struct pairs a fixed name with a RECORD that maps its fields to reported keys,
 * and one model of the picture's state serves both the change event and the preprocessor's extra
 * parameter. The classes keep references to the services they are given, so those services must
 * outlive them. The sender reports nothing until Init is called.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationContent.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::PaperCutApplicationCollection {

/// One bought step, or the state of the current picture.
struct TaskCompletedModel {
    std::optional<std::string> Application;
    // Filled for a bought step and left unset for a balance change, which is not described by
    // zone.
    std::optional<std::string> Zone;
    // Steps bought in the zone, counting the new one; 0 when Zone is unset.
    int ZoneProgress = 0;
    // Steps bought over all zones together: two zones at 2 and 1 give 3.
    int ApplicationProgress = 0;
    // Needs the colours as well as the steps, so it stays false after the last payment while a
    // colour group still waits.
    bool IsLastStep = false;

    // The reported keys are set here apart from the field names, so a field can be renamed freely,
    // while a changed string alters the data sent.
    RECORD(As("appl", Application), As("zone", Zone), As("task_z", ZoneProgress), As("task_a", ApplicationProgress),
        As("is_last_a", IsLastStep))
};

struct PaperCutApplicationCollectionMetaStartedAction {
    static constexpr std::string_view EventName = "meta_started";
    // Taken from the size of the history at the moment of sending.
    int ApplicationsCompleted = 0;

    RECORD(As("applications_completed", ApplicationsCompleted))
};

struct PaperCutApplicationCollectionMetaChangedAction {
    static constexpr std::string_view EventName = "meta_changed";
    int ApplicationsCompleted = 0;
    TaskCompletedModel TaskCompleted;

    RECORD(As("applications_completed", ApplicationsCompleted), As("task_completed", TaskCompleted))
};

class IPaperCutApplicationAnalyticsService {
public:
    virtual ~IPaperCutApplicationAnalyticsService() = default;

    // Meant for one call at start-up; another would send the start event again.
    virtual void Init() = 0;
};

/// "meta_started" at every start and "meta_changed" for every bought step.
class PaperCutApplicationAnalyticsService final : public IPaperCutApplicationAnalyticsService, public Owner {
public:
    PaperCutApplicationAnalyticsService(IPaperCutApplicationCollectionService& collection,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics, IPaperCutApplicationCollectionUserService& user)
        : m_Collection(collection), m_Analytics(analytics), m_User(user)
    {
    }

    // Subscribes with this object as the owner, which is what the Owner base is for.
    void Init() override;

private:
    IPaperCutApplicationCollectionService& m_Collection;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    IPaperCutApplicationCollectionUserService& m_User;
};

/// Adds the current picture's state, as "task_current", to the balance changes of the collection's stars and rewards.
class PaperCutApplicationCollectionEventPreprocessor final
    : public Kestrel::Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit PaperCutApplicationCollectionEventPreprocessor(IPaperCutApplicationCollectionService& collection)
        : m_Collection(collection)
    {
    }

    void Process(IAnalyticsEvent& event) override;

private:
    IPaperCutApplicationCollectionService& m_Collection;
};

class PaperCutApplicationCollectionDebugOptions final : public IOptionContainer {
public:
    PaperCutApplicationCollectionDebugOptions(IPaperCutApplicationCollectionUserService& user,
        IPaperCutApplicationCollectionUserServiceDebugger& debugger, IPaperCutApplicationCollectionService& collection,
        PaperCutApplicationContent& content)
        : m_User(user), m_Debugger(debugger), m_Collection(collection), m_Content(content)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    IPaperCutApplicationCollectionUserService& m_User;
    // The reset sits behind its own interface, so ordinary users of the user service do not see
    // it.
    IPaperCutApplicationCollectionUserServiceDebugger& m_Debugger;
    IPaperCutApplicationCollectionService& m_Collection;
    PaperCutApplicationContent& m_Content;
};

} // namespace Features::PaperCutApplicationCollection
