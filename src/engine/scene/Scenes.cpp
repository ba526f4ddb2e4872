#include "engine/scene/Scenes.h"

#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace {

std::string BuiltInKey(std::string_view name)
{
    return "Scenes/" + std::string(name);
}

/// How many `HoldBack`s live.
struct HeldLoads {
    int Count = 0;
};

/// The frame that a still frame's collection came in last: holds handed on from a screen and from what came with it,
/// as the board's tiles, are let go of together, with one collection.
struct StillCollection {
    long long Frame = -1;
};

} // namespace

/// The engine collects when it finds a full heap more than half garbage by the count of its last collection, or its
/// strings over their limit; both read as never while it is held. Without the hold it ran in whichever of the
/// incubator's steps found the heap's free slots spent, most of a step of 8 to 12 ms as the challenge's screen was
/// made.
class Scenes::CollectorHold::Held {
public:
    Held()
    {
        Counts& held = HeldNow();
        if (held.Count++ == 0) {
            QV4::MemoryManager& memory = Memory(*held.Engine);
            held.UsedSlots = std::exchange(memory.usedSlotsAfterLastFullSweep, Never);
            held.Limit = std::exchange(memory.unmanagedHeapSizeGCLimit, Never);
            held.Since = Time::FrameCount();
        }
        m_Engine = held.Engine;
    }
    Held(const Held&) = delete;
    ~Held() { Release(); }

    /// Whether holds that came one after another, each before the last let go, have held the collector for so long
    /// that a new one should not hold it longer: they end, and the engine collects by itself again.
    static bool IsHeldTooLong()
    {
        const Counts& held = HeldNow();
        return held.Count > 0 && Time::FrameCount() - held.Since > MostFramesHeldInARow;
    }

    /// Whether this let go of the collector: no other hold holds it still.
    bool Release()
    {
        // Not once the engine has gone: the stage ended while the screen was made.
        Counts& held = Of();
        if (!std::exchange(m_IsHeld, false) || !m_Engine || held.Engine != m_Engine || --held.Count > 0)
            return false;
        // What a collection meanwhile counted stays.
        QV4::MemoryManager& memory = Memory(*held.Engine);
        if (memory.usedSlotsAfterLastFullSweep == Never)
            memory.usedSlotsAfterLastFullSweep = held.UsedSlots;
        if (memory.unmanagedHeapSizeGCLimit == Never)
            memory.unmanagedHeapSizeGCLimit = held.Limit;
        return true;
    }

private:
    /// Counts that no heap reaches.
    static constexpr std::size_t Never = std::numeric_limits<std::size_t>::max() / 1024;

    /// Some ten seconds: a screen's making and its first still frame take one to three.
    static constexpr long long MostFramesHeldInARow = 600;

    struct Counts {
        QPointer<QQmlEngine> Engine;
        int Count = 0;
        std::size_t UsedSlots = 0;
        std::size_t Limit = 0;
        /// The frame since which it is held.
        long long Since = 0;
    };

    static QV4::MemoryManager& Memory(QQmlEngine& engine) { return *engine.handle()->memoryManager; }

    static Counts& Of()
    {
        static Counts held;
        return held;
    }
    /// Of the current stage's engine; a new stage starts with none held.
    static Counts& HeldNow()
    {
        Counts& held = Of();
        if (QQmlEngine* engine = &Stage::Current().Qml(); held.Engine != engine)
            held = {.Engine = engine};
        return held;
    }

    QPointer<QQmlEngine> m_Engine;
    bool m_IsHeld = true;
};

/// The frames after a hold was handed on that the collector stays held for at most, some three seconds.
constexpr int HeldFrames = 180;

Scenes::CollectorHold::CollectorHold()
{
    if (Stage::Current().Incubator().SharesFrames() && !Screen::Current().IsHurried() && !Held::IsHeldTooLong())
        m_Held = std::make_unique<Held>();
}

Scenes::CollectorHold::CollectorHold(CollectorHold&&) noexcept = default;
Scenes::CollectorHold& Scenes::CollectorHold::operator=(CollectorHold&&) noexcept = default;
Scenes::CollectorHold::~CollectorHold() = default;

void Scenes::CollectorHold::CollectOnceStill() &&
{
    if (!m_Held)
        return;
    // A collection of the game's heap took 6 to 10 ms as a screen came; in a frame of its own before the screen came,
    // or in the step of the frame after a still one, which then drew, it made a frame of 8 to 12.
    // Where another hold holds it still, as a screen's while what it holds is made, that one collects as it lets go.
    Stage::Current().AtEndOfStillFrame(HeldFrames, [held = std::shared_ptr(std::move(m_Held))](bool isStill) {
        const bool isLast = held->Release();
        long long& collected = Static<StillCollection>().Frame;
        if (!isStill || !isLast || std::exchange(collected, Time::FrameCount()) == Time::FrameCount())
            return;
        const FrameCosts::Meter meter("collect", "still");
        Stage::Current().CollectGarbage();
    });
}

bool Scenes::IsBuiltIn(std::string_view name)
{
    return Assets::HasTemplate(BuiltInKey(name));
}

Task<> Scenes::Load(std::string name)
{
    const SceneTemplate source = co_await Assets::LoadTemplate(IsBuiltIn(name) ? BuiltInKey(name) : name);
    co_await Wait::While([] { return Static<HeldLoads>().Count > 0; });
    // The current scene stays while the new one's items are made; the first comes at once, as nothing is shown yet
    // and the window's loop ends on a frame without a scene.
    const bool isFirst = Stage::Current().SceneName().empty();
    // Until it has come, and then until a frame holds still.
    std::optional<CollectorHold> collector;
    if (!isFirst)
        collector.emplace();
    auto made = co_await Stage::Current().Incubator().Make(source, {}, isFirst);
    if (!isFirst) {
        co_await DrawElementsAhead(made.Root);
        // Its first rasters are made beside the frames while the current scene is still shown: the frame that replaced
        // a screen made every picture and label of the new one, 6 to 10 ms of the lobby's on the way back from the
        // challenge. It comes a frame after the last share, so that it only brings the scene to life and draws it.
        const bool isHeld = Stage::Current().Incubator().SharesFrames() && !Screen::Current().IsHurried();
        if (isHeld) {
            Stage::Current().HoldOutOfSight(*made.Holder);
            co_await RasteriseAhead(made.Root);
            co_await Wait::NextFrame();
        } else {
            collector.reset();
        }
        while (!Detail::AheadShare::TakeAwakening())
            co_await Wait::NextFrame();
        // The frame that replaced a screen ended the old one's components, brought the new one's to life, started
        // them and drew it all, 11 to 13 ms as the challenge's screen came: the old one's end, the new one's coming
        // to life and start, and its first drawing now have frames of their own, the old one shown until the last.
        if (isHeld) {
            {
                Stage& stage = Stage::Current();
                stage.EndScene();
                // However the switch ends, the ended scene leaves and the holder shows and takes taps again: a new
                // scene that throws as it comes to life would otherwise leave it veiled for good, and hold back the
                // deletion of every buried item.
                const ScopeGuard shown([&stage] { stage.ShowScene(); });
                do
                    co_await Wait::NextFrame();
                while (!Detail::AheadShare::TakeAwakening());
                stage.ReplaceScene(std::move(name), source, std::move(made), true);
                co_await Wait::NextFrame();
            }
            if (collector)
                std::move(*collector).CollectOnceStill();
            co_return;
        }
    }
    Stage::Current().ReplaceScene(std::move(name), source, std::move(made));
    if (collector)
        std::move(*collector).CollectOnceStill();
}

const std::string& Scenes::CurrentName()
{
    return Stage::Current().SceneName();
}

std::vector<SceneObject> Scenes::Roots()
{
    std::vector<SceneObject> roots;
    for (const SceneObject& top : SceneObject(&Stage::Current().HolderFor({})).Children()) {
        const bool isFile = top == Stage::Current().SceneFile();
        if (!isFile || top.Get<Component>())
            roots.push_back(top);
        if (isFile)
            std::ranges::copy(top.Children(), std::back_inserter(roots));
    }
    return roots;
}

Scenes::HoldBack::HoldBack()
{
    ++Static<HeldLoads>().Count;
}

Scenes::HoldBack::~HoldBack()
{
    --Static<HeldLoads>().Count;
}

SceneObject Scenes::CreateCanvas(std::string_view name, int sortingOrder)
{
    const SceneObject canvas = SceneObject::Create(name, &Stage::Current().Canvas());
    canvas.FillParent();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

} // namespace Engine
