#include "engine/scene/Incubation.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <private/qqmlengine_p.h>
#include <private/qqmlincubator_p.h>

#include <cmath>
#include <limits>
#include <ranges>

namespace Engine::Detail {

/// One template's items on their way. They grow in a holder of their parent's size that is in no window, so that
/// nothing of them is drawn, laid out by the window or met by a search until they are whole.
class Incubation::Instance : public QQmlIncubator {
public:
    explicit Instance(const QSizeF& size) : QQmlIncubator(Asynchronous) { m_Holder->setSize(size); }
    Instance(const Instance&) = delete;
    ~Instance() override
    {
        // Whatever is still being made goes with the holder.
        clear();
    }

    std::unique_ptr<QQuickItem> TakeHolder() { return std::move(m_Holder); }
    QQuickItem* Root() const { return m_Root; }

protected:
    void setInitialState(QObject* object) override
    {
        m_Root = qobject_cast<QQuickItem*>(object);
        if (!m_Root)
            return;
        QQmlEngine::setObjectOwnership(m_Root, QQmlEngine::CppOwnership);
        m_Root->setParent(m_Holder.get());
        m_Root->setParentItem(m_Holder.get());
    }

private:
    std::unique_ptr<QQuickItem> m_Holder = std::make_unique<QQuickItem>();
    QPointer<QQuickItem> m_Root;
};

namespace {

/// Drawing a frame in which much moves takes 3 to 5 ms in software, and the frame's own steps 1 to 2 more.
constexpr double Room = 6;
constexpr double Least = 1.5;
/// After a drawing so long that even the least share would make a long frame, as a popup that springs in over the
/// whole window costs 6 ms a frame, the work made ahead waits for as many frames at most in a row: such a motion is
/// over in about that time, and the work then has frames whose drawing leaves it room. The next light drawing counts
/// from none again.
constexpr int MostHeldFrames = 24;
/// What may have been made ahead in a frame that still brings an instance to life.
constexpr double AwakeningAfterMilliseconds = 0.25;

struct Spent {
    long long Frame = -1;
    double Milliseconds = 0;
    /// The last frame in which work besides the incubator's asked for the share.
    long long AskedIn = -1;
    long long AwakenedIn = -1;
    /// The last frame in which an instance waited to come to life: the incubator leaves the next one to it.
    long long AwakeningRefusedIn = -1;
    /// Frames in a row since the drawing took long, and whether this one's work waits.
    int HeavyFrames = 0;
    bool IsHeld = false;
};

Spent& SpentOfThisFrame()
{
    static Spent spent;
    if (const long long frame = Time::FrameCount(); spent.Frame != frame) {
        spent.Frame = frame;
        spent.Milliseconds = 0;
        const bool isHeavy = Stage::Current().LastDrawMilliseconds() > Room - Least;
        spent.HeavyFrames = isHeavy ? spent.HeavyFrames + 1 : 0;
        spent.IsHeld = isHeavy && spent.HeavyFrames <= MostHeldFrames;
    }
    return spent;
}

} // namespace

double AheadShare::ShareMilliseconds()
{
    return std::clamp(Room - Stage::Current().LastDrawMilliseconds(), Least, double{Incubation::BudgetMilliseconds});
}

double AheadShare::LeftMilliseconds()
{
    Spent& spent = SpentOfThisFrame();
    spent.AskedIn = spent.Frame;
    if (spent.IsHeld)
        return 0;
    return std::max(0.0, ShareMilliseconds() - spent.Milliseconds);
}

void AheadShare::Spend(double milliseconds)
{
    SpentOfThisFrame().Milliseconds += milliseconds;
}

bool AheadShare::TakeAwakening()
{
    if (!Stage::Current().Incubator().SharesFrames() || Screen::Current().IsHurried())
        return true;
    Spent& spent = SpentOfThisFrame();
    // Nor in a frame in which work ahead has been made: the popup's coming to life took 3 to 4.5 ms after 1 to 2.4 of
    // making. The incubator leaves the next frame to it.
    if (spent.AwakenedIn == spent.Frame || spent.Milliseconds > AwakeningAfterMilliseconds || LeftMilliseconds() <= 0) {
        spent.AwakeningRefusedIn = spent.Frame;
        return false;
    }
    // The rest of the frame is its own: the challenge's screen came to life beside 3 ms of rasters made ahead.
    spent.AwakenedIn = spent.Frame;
    spent.Milliseconds = std::max(spent.Milliseconds, ShareMilliseconds());
    return true;
}

Task<> AheadShare::UntilShareLeft()
{
    while (Stage::Current().Incubator().SharesFrames() && !Screen::Current().IsHurried() && LeftMilliseconds() <= 0)
        co_await Wait::NextFrame();
}

double AheadShare::IncubatorMilliseconds()
{
    const Spent& spent = SpentOfThisFrame();
    if (spent.IsHeld || spent.AwakeningRefusedIn == spent.Frame - 1)
        return 0;
    const bool isAsked = spent.AskedIn >= spent.Frame - 1;
    return std::max(0.0, (isAsked ? 0.5 : 1.0) * ShareMilliseconds() - spent.Milliseconds);
}

Incubation::Incubation(Lifecycle& life) : m_Life(life)
{
}

Incubation::~Incubation()
{
    // What is still being made goes while the engine that makes it is there.
    Abandon();
}

void Incubation::Abandon()
{
    EndLifetime();
    m_Prepared.clear();
    m_Declared.clear();
}

void Incubation::Run()
{
    if (incubatingObjectCount() == 0)
        return;
    // While the game loads, its frames wait for the work and nobody watches a motion: all of it goes at once.
    const bool isShared = SharesFrames() && !Screen::Current().IsHurried();
    const double budget = isShared ? AheadShare::IncubatorMilliseconds() : HurriedMilliseconds;
    QElapsedTimer timer;
    timer.start();
    const ScopeGuard spent([&timer] { AheadShare::Spend(static_cast<double>(timer.nsecsElapsed()) / 1e6); });
    // In slices of a millisecond, the last one to the end of the share, each counted under the template that Qt works
    // on: it takes the newest first, and within the slice the next newest once that one is whole. One object that takes
    // longer than the share is made whole all the same, and so is named: its template's objects are made in one step
    // that Qt cannot cut.
    const auto isLoading = [](const auto& making) { return making.second->isLoading(); };
    const auto elapsed = [&timer] { return static_cast<double>(timer.nsecsElapsed()) / 1e6; };
    bool hasSliced = false;
    for (double left = budget; left > 0 && incubatingObjectCount() > 0; left = budget - elapsed()) {
        const auto newest = std::ranges::find_if(m_Making | std::views::reverse, isLoading);
        const auto next =
            newest == m_Making.rend() ? newest : std::find_if(std::next(newest), m_Making.rend(), isLoading);
        // Copied: what is made may end another's making meanwhile.
        const std::string newestKey = newest == m_Making.rend() ? std::string() : newest->first;
        const std::string nextKey = next == m_Making.rend() ? std::string() : next->first;
        const QQmlIncubator* newestIncubator = newest == m_Making.rend() ? nullptr : newest->second;
        // Where the template has had a step that would end past the share by more than a slice may, the rest waits for
        // the next frame, which begins with it: the days of the challenge's popup ran 2 ms past a share of 4 in one
        // frame after another. Each frame makes something all the same.
        if (const auto step = m_LongSteps.find(newestKey);
            hasSliced && step != m_LongSteps.end() && step->second - left > LongStepOverrunMilliseconds)
            break;
        hasSliced = true;
        FrameCosts::Meter meter("incubate", newestKey);
        const double slice = std::min(1.0, left);
        const double sliceStart = elapsed();
        const auto declared = m_Life.Capture([this, slice] { IncubateFor(slice); });
        if (const double took = elapsed() - sliceStart; took - slice > LongStepMilliseconds)
            m_LongSteps[newestKey] = took;
        std::ranges::copy(declared, std::back_inserter(m_Declared));
        const bool isNewestMaking = std::ranges::any_of(m_Making,
            [&](const auto& making) { return making.second == newestIncubator && making.second->isLoading(); });
        if (newestIncubator && !isNewestMaking && !nextKey.empty() && nextKey != newestKey)
            meter.Rename("incubate", newestKey + " then " + nextKey);
    }
}

void Incubation::IncubateFor(double milliseconds)
{
    QQmlEnginePrivate* qml = engine() ? QQmlEnginePrivate::get(engine()) : nullptr;
    if (!qml || qml->incubatorCount == 0)
        return;
    QQmlInstantiationInterrupt interrupt(static_cast<qint64>(milliseconds * 1e6));
    interrupt.reset();
    do {
        // What is made may end another's making, or all of it.
        static_cast<QQmlIncubatorPrivate*>(qml->incubatorList.first())->incubate(interrupt);
    } while (qml->incubatorCount != 0 && !interrupt.shouldInterrupt());
}

bool Incubation::SharesFrames() const
{
    return m_SharesFrames.value_or(dynamic_cast<const ManualClock*>(&Time::Clock()) == nullptr);
}

Task<IncubatedItems> Incubation::Make(SceneTemplate source, SceneObject parent, bool atOnce)
{
    const bool hadParent = parent != nullptr;
    QQmlComponent& compiled = source.Compiled();
    QQmlContext* context =
        compiled.creationContext() ? compiled.creationContext() : Stage::Current().Qml().rootContext();

    Instance instance(Stage::Current().HolderFor(parent).size());
    m_Making.emplace_back(source.Key().empty() ? "(inline)" : source.Key(), &instance);
    const ScopeGuard forget(
        [this, &instance] { std::erase_if(m_Making, [&](const auto& making) { return making.second == &instance; }); });
    // Across frames, the engine's collector waits until the items are whole and a frame holds still: the challenge's
    // popup collected the whole heap in one of its steps, 5 ms of a frame of 10.
    const bool isAtOnce = atOnce || !SharesFrames() || Screen::Current().IsHurried();
    std::optional<Scenes::CollectorHold> collector;
    if (!isAtOnce)
        collector.emplace();
    compiled.create(instance, context);
    // Where nothing is spread over frames, the items are whole at once, and the caller goes on in this frame.
    if (isAtOnce) {
        const auto declared = m_Life.Capture([&instance] { instance.forceCompletion(); });
        std::ranges::copy(declared, std::back_inserter(m_Declared));
    }
    co_await Wait::Until([&instance] { return !instance.isLoading(); });
    if (collector)
        std::move(*collector).CollectOnceStill();
    if (hadParent && parent.IsDestroyed())
        throw OperationCanceled();

    QQuickItem* root = instance.Root();
    if (instance.isError() || !root) {
        QString reason = QStringLiteral("its root is not an item");
        if (instance.isError()) {
            reason.clear();
            for (const QQmlError& error : instance.errors())
                reason += error.toString() + u'\n';
        }
        Stage::Current().ForgetTemplate(source.Key());
        const std::string name = source.Key().empty() ? "An inline template" : "Template \"" + source.Key() + "\"";
        throw AssetException(name + " failed to load: " + reason.trimmed().toStdString());
    }

    // The components declared in these items are theirs; those of other instances wait on.
    IncubatedItems made;
    std::erase_if(m_Declared, [&](const QPointer<Component>& component) {
        if (!component)
            return true;
        QQuickItem* item = component->Item();
        if (!item || (item != root && !root->isAncestorOf(item)))
            return false;
        made.Components.push_back(component);
        return true;
    });
    instance.clear();
    made.Holder = instance.TakeHolder();
    made.Root = root;
    co_return made;
}

Task<> Incubation::Prepare(SceneTemplate source, int count)
{
    if (source.Key().empty() || HasEnded())
        co_return;
    // Compiled on Qt's loading thread while the frames go on: 1 to 2 ms each of a reward's container and its icon,
    // compiled in the frame that began to make them ahead.
    if (SharesFrames() && !Screen::Current().IsHurried() && !Stage::Current().SceneName().empty()) {
        const std::string key = source.Key();
        Stage::Current().PrepareTemplate(key);
        co_await Wait::Until([&key] { return !Stage::Current().IsPreparingTemplate(key); });
        if (HasEnded())
            co_return;
    }
    Stock& stock = m_Prepared[source.Key()];
    const int wanted = std::max(0, count - static_cast<int>(std::ssize(stock.Ready)) - stock.Coming);
    stock.Coming += wanted;
    // Each instance begun costs Qt's creator and a holder, some 15 microseconds: the level's 201 tiles and as many
    // faces, begun together in the frame that built the level, took 5 to 6 ms of it. Where frames are shared they are
    // begun in the share of work made ahead, over as many frames as that takes.
    const bool spreads = SharesFrames() && !Screen::Current().IsHurried();
    std::vector<Task<IncubatedItems>> making;
    while (std::ssize(making) < wanted) {
        if (spreads && !making.empty() && AheadShare::LeftMilliseconds() <= 0) {
            co_await Wait::NextFrame();
            if (HasEnded())
                co_return;
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        {
            const FrameCosts::Meter meter("begin", source.Key());
            const double left = spreads ? AheadShare::LeftMilliseconds() : std::numeric_limits<double>::infinity();
            do
                making.push_back(Make(source, {}));
            while (std::ssize(making) < wanted && static_cast<double>(timer.nsecsElapsed()) / 1e6 < left);
        }
        if (spreads)
            AheadShare::Spend(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    for (auto& made : making) {
        try {
            stock.Ready.push_back(co_await made);
        } catch (const AssetException&) {
            // Instantiate says why.
        }
        --stock.Coming;
    }
    // Those that another call is still making count too.
    co_await Wait::Until([&stock] { return stock.Coming == 0; });
}

std::optional<IncubatedItems> Incubation::TakePrepared(const std::string& key)
{
    const auto found = m_Prepared.find(key);
    if (found == m_Prepared.end() || found->second.Ready.empty())
        return std::nullopt;
    IncubatedItems made = std::move(found->second.Ready.front());
    found->second.Ready.pop_front();
    return made;
}

} // namespace Engine::Detail
