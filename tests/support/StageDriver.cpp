/*
 * Finds, taps and types on the items of the current stage as a player would, and steps the frames
 * in which the game reacts. Names are looked up by walking the visible items in paint order, so
 * that the topmost match can be preferred. Waits and taps share one loop: look, check the
 * patience, run a frame through `RunFrame`, which the derived class supplies. Places are canvas
 * coordinates until `SendMouse` maps them for the window. A wait in vain throws with the tree of
 * what is on the screen.
 */
#include "support/StageDriver.h"

#include "engine/scene/Pointer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterJobs.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <ranges>
#include <thread>

namespace Testing {

namespace {

// Compared with the product of the opacities from the canvas down: an item at 0.2 inside another
// at 0.2 has 0.04 and counts as hidden, along with its children.
constexpr double FaintestVisible = 0.05;

QQuickItem& Canvas()
{
    return Stage::Current().Canvas();
}

bool IsFlickable(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable");
}

/// Only what draws a text counts, not a control that hands one to its label.
std::string OwnText(const QQuickItem& item)
{
    const bool drawsText = item.flags().testFlag(QQuickItem::ItemHasContents);
    return drawsText ? item.property("text").toString().toStdString() : std::string();
}

bool IsOnCanvas(QQuickItem& item)
{
    // Whatever lies in a flickable counts even while scrolled out, because `ScrollTo` can bring it
    // into view.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (IsFlickable(*above))
            return true;
    }
    // The margin of one gives an item without size a rectangle that can intersect; an empty one
    // never does.
    return SceneObject(&item).WorldRect().adjusted(-1, -1, 1, 1).intersects(Canvas().boundingRect());
}

/// Visits what is shown, from the lowest drawn to the highest. `visit` returns the depth of the item's children.
void Walk(QQuickItem& item, const std::function<int(QQuickItem&, int)>& visit, int depth = 0, double opacity = 1)
{
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < FaintestVisible || item.scale() == 0)
        return;
    const int childDepth = visit(item, depth);
    for (QQuickItem* child : PaintOrder(item))
        Walk(*child, visit, childDepth, opacity);
}

std::vector<SceneObject> Matches(const std::vector<SceneObject>& scopes, const std::string& name)
{
    std::vector<SceneObject> matches;
    const QString objectName = QString::fromStdString(name);
    for (const SceneObject& scope : scopes) {
        Walk(*scope.Item(), [&](QQuickItem& item, int) {
            const bool isNamed = item.objectName() == objectName || OwnText(item) == name;
            // Scopes can be nested in each other, and the inner one's items are then walked twice;
            // the count keeps each item once.
            if (isNamed && IsOnCanvas(item) && std::ranges::count(matches, &item, &SceneObject::Item) == 0)
                matches.emplace_back(&item);
            return 0;
        });
    }
    return matches;
}

std::vector<QQuickItem*> Lineage(QQuickItem& item)
{
    std::vector<QQuickItem*> lineage;
    // Ordered from the root down, so that two lineages can be compared from their common start.
    for (QQuickItem* above = &item; above; above = above->parentItem())
        lineage.insert(lineage.begin(), above);
    return lineage;
}

/// What a press at the object's centre would go to instead of it; null when it is in the clear.
QQuickItem* CoverOf(const SceneObject& object)
{
    QQuickItem* hit = HitTest(Canvas(), Canvas().mapToScene(object.WorldPosition()));
    if (!hit)
        return nullptr;

    const auto ofHit = Lineage(*hit);
    const auto ofObject = Lineage(*object.Item());
    // Skips the shared ancestors and stops at the two siblings where the paths part. If one path
    // ends first, one item contains the other: a label hit inside its button does not cover the
    // button.
    const auto [hitBranch, objectBranch] = std::ranges::mismatch(ofHit, ofObject);
    if (hitBranch == ofHit.end() || objectBranch == ofObject.end())
        return nullptr;
    // A mouse area laid over a control's label is part of that control.
    if (*hitBranch == hit && hit->inherits("QQuickMouseArea") && hit->size() == hit->parentItem()->size()
        && hit->size() != Canvas().size())
        return nullptr;
    // The branches are siblings here, so the one painted later lies on top. A hit on the lower one
    // means that the object takes no press itself, not that something hides it.
    const auto order = PaintOrder(*(*hitBranch)->parentItem());
    return std::ranges::find(order, *hitBranch) > std::ranges::find(order, *objectBranch) ? hit : nullptr;
}

bool IsCentreShown(const SceneObject& object)
{
    // Only the centre matters, as that is where a tap lands. It must lie within every clipping
    // ancestor and the canvas.
    const QPointF centre = object.WorldPosition();
    for (QQuickItem* above = object->parentItem(); above; above = above->parentItem()) {
        if ((above->clip() || above == &Canvas()) && !above->contains(above->mapFromItem(&Canvas(), centre)))
            return false;
    }
    return true;
}

bool IsReachable(const SceneObject& object)
{
    return object.IsActive() && !object.IsDestroyed() && object->isEnabled() && IsCentreShown(object)
        && !CoverOf(object);
}

void ScrollTo(const SceneObject& object)
{
    // Goes from the innermost list outwards and measures the centre anew for each, since scrolling
    // an inner list moves it. Stops as soon as the centre shows.
    for (QQuickItem* list = object->parentItem(); list && !IsCentreShown(object); list = list->parentItem()) {
        if (!IsFlickable(*list))
            continue;
        const QPointF offset = list->mapFromItem(&Canvas(), object.WorldPosition()) - list->boundingRect().center();
        const auto scroll = [&](const char* position, const char* extent, double by, double window) {
            // Content of 1000 in a window of 400 leaves room for 600, so a position of 500 moved
            // by 250 ends at 600. An axis without room is left alone.
            if (const double room = list->property(extent).toDouble() - window; room > 0)
                list->setProperty(position, std::clamp(list->property(position).toDouble() + by, 0.0, room));
        };
        scroll("contentX", "contentWidth", offset.x(), list->width());
        scroll("contentY", "contentHeight", offset.y(), list->height());
    }
}

std::string WhyUnreachable(const std::vector<SceneObject>& candidates)
{
    // Explains the first candidate only, which is the topmost one. The cover is checked first, so
    // a disabled object under a popup is reported as covered.
    if (candidates.empty() || !candidates.front().IsActive())
        return "it is not visible";
    if (QQuickItem* cover = CoverOf(candidates.front()))
        return Format("it is covered by \"{0}\" ({1})", SceneObject(cover).Path(), cover->metaObject()->className());
    return candidates.front()->isEnabled() ? "it is outside the view" : "it takes no presses";
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
    }
}

int FramesIn(double seconds)
{
    // Rounds to the nearest frame; less than half a frame gives none.
    return qRound(seconds / StageDriver::FrameSeconds);
}

} // namespace

void StageDriver::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame(FrameSeconds);
}

void StageDriver::Wait(double seconds)
{
    Frames(FramesIn(seconds));
}

SceneObject StageDriver::Until(std::string_view name, double patience)
{
    Until([&] { return Sees(name); }, patience, Format("\"{0}\"", name));
    return Find(name);
}

void StageDriver::UntilGone(std::string_view name, double patience)
{
    Until([&] { return !Sees(name); }, patience, Format("\"{0}\" to go", name));
}

namespace {

/// What the game waits for on threads of its own, which run by the real clock while the frames here are stepped: none
/// where it waits for nothing of theirs.
std::string WorkOnOtherThreads()
{
    std::string work;
    if (const auto templates = Stage::Current().TemplatesBeingPrepared(); !templates.empty())
        work += "templates compiled on Qt's loading thread: " + Strings::Join(", ", templates) + "\n";
    // A deadline of now turns the wait into a mere look that does not block.
    if (!RasterJobs::WaitForAllUntil(std::chrono::steady_clock::now()))
        work += "rasters still being made\n";
    return work;
}

/// A patience of so many frames. A loaded machine can starve the game's other threads for longer than those frames
/// take to step: while the game waited for them in the patience's last second, it is given as many frames again once,
/// each a little of the real clock. A look at the very end alone may fall between two of their pieces of work, as
/// between two of a screen's rasters made ahead.
class FramePatience {
public:
    explicit FramePatience(double seconds) : m_Frames(FramesIn(seconds)), m_Left(m_Frames) {}

    /// Before each frame: false once the patience has ended.
    bool Lasts()
    {
        // Of 100 frames, the first 40 pass without a look at the threads and the last 60 with one;
        // a patience of 60 frames or fewer looks in each.
        if (m_Left-- > 0) {
            if (m_Left < LookedAtFrames)
                Note(WorkOnOtherThreads());
            return true;
        }
        Note(WorkOnOtherThreads());
        if (m_IsGivenTime || m_WaitedFor.empty())
            return false;
        // The flag allows this once. The note is cleared so that the final message names only work
        // seen in the time given.
        m_IsGivenTime = true;
        m_Left = m_Frames;
        m_WaitedFor.clear();
        return true;
    }

    /// After each frame.
    void Rest() const
    {
        // Sleeps only in the time given, so an ordinary wait costs no real time beyond its frames.
        if (m_IsGivenTime)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    /// For the message of a patience that has ended.
    std::string WaitedFor() const { return m_WaitedFor.empty() ? "" : "Still waiting for " + m_WaitedFor; }

private:
    static constexpr int LookedAtFrames = 60;

    void Note(std::string work)
    {
        // Finding no work leaves the earlier note in place, so work that ended shortly before the
        // patience did still earns more time.
        if (!work.empty())
            m_WaitedFor = std::move(work);
    }

    int m_Frames;
    int m_Left;
    bool m_IsGivenTime = false;
    /// The last work seen in the last second of the frames, of the first patience or of the time given.
    std::string m_WaitedFor;
};

} // namespace

void StageDriver::Until(const std::function<bool()>& condition, double patience, std::string_view what)
{
    // The condition is tested before the patience, so one that comes true in the last frame still
    // passes, and a patience of zero still looks once.
    for (FramePatience frames(patience); !condition(); frames.Rest()) {
        if (!frames.Lasts())
            throw DriveException(
                Format("Waited {0} s in vain for {1}. On screen:\n{2}{3}", patience, what, Tree(), frames.WaitedFor()));
        Frames();
    }
}

SceneObject StageDriver::Find(std::string_view name) const
{
    const auto matches = FindAll(name);
    return matches.empty() ? SceneObject() : matches.front();
}

std::vector<SceneObject> StageDriver::FindAll(std::string_view name) const
{
    // Each step searches inside the matches of the one before: "Popup > close" finds only what is
    // called "close" within a "Popup". An empty step matches nothing, where it would otherwise fit
    // every item without name and text.
    std::vector<SceneObject> matches{&Canvas()};
    for (const std::string& step : Strings::Split(name, " > "))
        matches = step.empty() ? std::vector<SceneObject>() : Matches(matches, step);
    // The walk goes from the lowest drawn to the highest; turned round, the topmost match comes
    // first for `Find` and `Tap`.
    std::ranges::reverse(matches);
    return matches;
}

std::string StageDriver::TextOf(std::string_view name) const
{
    const SceneObject object = Find(name);
    if (!object)
        throw DriveException(Format("\"{0}\" is not visible. On screen:\n{1}", name, Tree()));

    std::string texts;
    // Joins the texts in paint order: a label "Score" followed by "12" gives "Score 12".
    Walk(*object.Item(), [&](QQuickItem& item, int) {
        if (const std::string text = OwnText(item); !text.empty())
            texts += (texts.empty() ? "" : " ") + text;
        return 0;
    });
    return texts;
}

bool StageDriver::CanTap(std::string_view name) const
{
    return std::ranges::any_of(FindAll(name), IsReachable);
}

void StageDriver::Tap(std::string_view name, double patience)
{
    TapFirstOf([&] { return FindAll(name); }, name, patience);
}

void StageDriver::Tap(const SceneObject& object, double patience)
{
    // An object that has been destroyed gives no candidates, so the tap waits out its patience and
    // throws.
    TapFirstOf([object] { return object ? std::vector{object} : std::vector<SceneObject>(); }, object.Path(), patience);
}

void StageDriver::TapFirstOf(
    const std::function<std::vector<SceneObject>()>& candidates, std::string_view name, double patience)
{
    for (FramePatience frames(patience);; frames.Rest()) {
        // Looked up anew in each round, because a frame can add, move or destroy items.
        const auto objects = candidates();
        const auto target = std::ranges::find_if(objects, IsReachable);
        if (target != objects.end()) {
            // The frame after the press can destroy the object, so it is checked again before its
            // place is read; without it the pointer is let go at (0, 0).
            Press(target->WorldPosition());
            Frames();
            // Like a finger, the pointer follows a button that is still sliding in.
            Release(*target ? target->WorldPosition() : QPointF());
            return Frames();
        }
        if (!frames.Lasts())
            throw DriveException(Format("Can't tap \"{0}\": {1}. On screen:\n{2}{3}", name, WhyUnreachable(objects),
                Tree(), frames.WaitedFor()));
        // The frame that follows lets the list settle before the next look decides whether the
        // object can be reached.
        if (!objects.empty())
            ScrollTo(objects.front());
        Frames();
    }
}

void StageDriver::TapAt(QPointF place)
{
    Press(place);
    Frames();
    Release(place);
    Frames();
}

void StageDriver::Drag(QPointF from, QPointF to, double seconds)
{
    // At least one step, which also keeps the division below from being by zero. With 4 steps the
    // pointer moves by a quarter of the way after each frame and reaches `to` before the release.
    const int steps = std::max(FramesIn(seconds), 1);
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        Frames();
        MoveTo(from + (to - from) * step / steps);
    }
    Release(to);
    Frames();
}

void StageDriver::RightClick(std::string_view name)
{
    const SceneObject target = Until(name);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        SendMouse(type, target.WorldPosition(), Qt::RightButton);
    Frames();
}

void StageDriver::SendMouse(QEvent::Type type, QPointF place, Qt::MouseButton pressed)
{
    QQuickWindow& window = Stage::Current().Window();
    const QPointF point = Canvas().mapToScene(place);
    // Qt's convention: a move names no button but reports it as held, and a release names the
    // button but no longer reports it as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : pressed;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(pressed);
    QMouseEvent event(type, point, point, window.mapToGlobal(point), button, held, Qt::NoModifier);
    // Qt derives drag speeds from these stamps, which are in milliseconds: 1.5 seconds become
    // 1500.
    event.setTimestamp(static_cast<quint64>(Time::SinceBoot() * 1000));
    Deliver(event);
}

void StageDriver::Deliver(QEvent& event)
{
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
}

void StageDriver::Press(QPointF place)
{
    SendMouse(QEvent::MouseButtonPress, place);
}

void StageDriver::MoveTo(QPointF place)
{
    SendMouse(QEvent::MouseMove, place);
}

void StageDriver::Release(QPointF place)
{
    SendMouse(QEvent::MouseButtonRelease, place);
}

void StageDriver::Type(std::string_view text)
{
    // Split by whole code points, so that an emoji arrives as one key press and not as two halves
    // of a surrogate pair.
    for (const char32_t character : QString::fromUtf8(text).toUcs4())
        SendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    Frames();
}

void StageDriver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    SendKey(key, modifiers, {});
    Frames();
}

void StageDriver::KeyDown(Qt::Key key)
{
    // No release follows, so the key counts as held over the next frames until `KeyUp`; `Key`
    // sends both without a frame between.
    QKeyEvent event(QEvent::KeyPress, key, {});
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
    Frames();
}

void StageDriver::KeyUp(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyRelease, key, {});
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
    Frames();
}

std::string StageDriver::Tree() const
{
    std::string lines;
    Walk(Canvas(), [&](QQuickItem& item, int depth) {
        const SceneObject object = &item;
        // Line breaks are escaped to keep one line per item.
        const std::string text = Strings::Replace(OwnText(item), "\n", "\\n");
        // Items with neither name nor text are left out, and their children keep the same depth,
        // so they cause no gap in the indentation.
        if ((text.empty() && item.objectName().isEmpty()) || !IsOnCanvas(item))
            return depth;

        const QRect place = object.WorldRect().toRect();
        const QPoint centre = object.WorldPosition().toPoint();
        // The star marks items that are themselves hit at their centre; the label that a mouse
        // area covers gets none.
        const bool isTappable = HitTest(Canvas(), Canvas().mapToScene(object.WorldPosition())) == &item;
        const std::string label = Strings::Trim(object.Name() + (text.empty() ? "" : " \"" + text + "\""));
        lines += Format("{0}{1} at {2},{3} size {4}x{5}{6}\n", std::string(static_cast<std::size_t>(depth) * 2, ' '),
            label, centre.x(), centre.y(), place.width(), place.height(), isTappable ? " *" : "");
        return depth + 1;
    });
    return lines;
}

void StageDriver::Shot(const std::filesystem::path& file)
{
    // `save` reports failure only by its result, for instance when the folder does not exist.
    if (!Stage::Current().Grab().save(QString::fromStdString(file)))
        throw DriveException(Format("Can't write the picture {0}", file.string()));
}

void StageDriver::Resize(int width, int height)
{
    Stage::Current().Resize(width, height);
    Frames();
}

} // namespace Testing
