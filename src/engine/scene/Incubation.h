#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Task.h"
#include "engine/scene/Lifecycle.h"

#include <QQmlIncubationController>
#include <QQmlIncubator>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class SceneTemplate;

namespace Detail {

/// The items that `Incubation::Make` has finished, still in their holder, with the components declared inside them.
struct IncubatedItems {
    std::unique_ptr<QQuickItem> Holder;
    SceneObject Root;
    Lifecycle::Components Components;
};

/// What the work made ahead of what shows has spent of this frame: the incubator's making, the documents of drawings
/// and the plans of rasters take one share of a frame together, so that none adds its share to another's in the same
/// frame, nor do two screens or popups made at once.
class AheadShare {
public:
    /// The share: at most `Incubation::BudgetMilliseconds`, and less after a frame whose drawing took long, so that the
    /// two together leave a frame short enough.
    static double ShareMilliseconds();
    /// What is left of this frame's share; none once it is spent. Work that asks for it has more to do.
    static double LeftMilliseconds();
    static void Spend(double milliseconds);
    /// The incubator's part, which comes first in a frame: the whole share, or half of it while other work asked for
    /// the share in the last frame, so that what a popup shows first is not held back by what it makes for later.
    static double IncubatorMilliseconds();
    /// Whether an instance made across frames may come to life in this frame, which then counts as its one: what its
    /// caller does next, as a popup's view starting, comes with it, and four that were made together came to life in
    /// one frame of 11 ms as the lobby came back. Not once the incubator has spent the frame's share. Always where
    /// nothing is spread over frames.
    static bool TakeAwakening();
    /// Ends in a frame with some of the share left, at once where nothing is spread over frames: for what a view puts
    /// out a part a frame that no one looks at yet, so that it waits out the frames of a long drawing as the work made
    /// ahead does.
    static Task<> UntilShareLeft();
};

/// Makes templates' items over several frames, a few milliseconds of each, so that a large popup or screen costs
/// no frame more than its share. Items are made hidden, and their components are not alive until the caller brings
/// them to life.
class Incubation : public QQmlIncubationController, public Owner {
public:
    /// Of each frame, while anything is being made; while the game loads, as much as it takes.
    static constexpr int BudgetMilliseconds = 4;
    static constexpr int HurriedMilliseconds = 60'000;

    explicit Incubation(Lifecycle& life);
    ~Incubation() override;

    /// Drops what is being made and what was made ahead, and makes nothing ahead any more: the stage is ending.
    void Abandon();

    /// Makes a share of what is waiting. Once a frame.
    void Run();

    /// Whether long work is spread over frames by the real time it takes: by default only on the real clock. On a
    /// clock that moves only when told, as in tests and the drive tool, a frame's real time says nothing of the game's,
    /// and work so spread would end at another frame on each run; there it is done at once unless asked otherwise.
    bool SharesFrames() const;
    void SetSharesFrames(bool shares) { m_SharesFrames = shares; }

    /// The template's items, in a holder of the size of `parent` (none: the scene) that is in no window; `atOnce`, or
    /// where nothing is spread over frames, in this frame. Throws AssetException, or OperationCanceled if `parent`
    /// goes meanwhile.
    Task<IncubatedItems> Make(SceneTemplate source, SceneObject parent, bool atOnce = false);

    /// Keeps `count` instances of the template made ahead, for `TakePrepared` to hand out; made as `Make` makes them.
    /// Completes when they are there. A template that fails to load is left to whoever instantiates it to report.
    Task<> Prepare(SceneTemplate source, int count);
    /// An instance that `Prepare` made of the template, if one is ready.
    std::optional<IncubatedItems> TakePrepared(const std::string& key);

private:
    class Instance;

    /// Makes what is waiting for as long as that, as Qt's `incubateFor` does for whole milliseconds: a share's last
    /// slice ends with the share, where one of a millisecond ran up to a millisecond past it.
    void IncubateFor(double milliseconds);

    struct Stock {
        std::deque<IncubatedItems> Ready;
        int Coming = 0;
    };

    /// How far past its slice a step of Qt's runs to be known as long.
    static constexpr double LongStepMilliseconds = 0.75;
    /// How far past the share a step of Qt's that is known to be long may end once the frame has made something: the
    /// days of the challenge's popup ended 1.5 ms past a share of 3, beside a drawing of 3 ms, in frames of 8 to 9.
    static constexpr double LongStepOverrunMilliseconds = 0.5;

    Lifecycle& m_Life;
    std::map<std::string, Stock> m_Prepared;
    /// By template, the last step of Qt's that ran well past its slice: one object, or one of a repeater's items,
    /// which Qt makes whole once it has begun, 2.5 to 4 ms for a day of the challenge's popup.
    std::map<std::string, double> m_LongSteps;
    std::optional<bool> m_SharesFrames;
    /// What is being made, oldest first, by its template's key.
    std::vector<std::pair<std::string, const QQmlIncubator*>> m_Making;
    /// Declared while being made, and not yet claimed by the instance they belong to.
    Lifecycle::Components m_Declared;
};

} // namespace Detail
} // namespace Engine
