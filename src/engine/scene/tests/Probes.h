/*
 * Components that write their lifecycle and pointer callbacks down as text lines, so that the
 * order of events can be compared. A probe keeps a pointer to the Diary given to Construct and
 * appends to it through Note, and Take drains what has gathered. The remaining types exercise a
 * dependency that is not bound, a diary bound by an installer, and fields of many kinds.
 */
#pragma once

#include "engine/scene/Button.h"

#include <QColor>

namespace Testing {

struct Diary {
    std::vector<std::string> Lines;

    // Leaves the diary empty, so a second call returns only the lines written since the first.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

// Not a Component itself, which lets FieldProbe hold references by interface in its marked list.
class IMarked {
public:
    virtual ~IMarked() = default;
    virtual std::string Mark() const = 0;
};

/// Writes its life into the diary.
class Probe : public Component, public IMarked {
    Q_OBJECT
    FIELD(std::string, mark, m_Mark)

public:
    void Construct(Diary& diary) { m_Diary = &diary; }
    std::string Mark() const override { return m_Mark; }
    Task<> WaitForever(std::function<void()> cleanUp = [] {});

protected:
    // Needs Construct(Diary&) to have run, as m_Diary is null until then. With the mark "a",
    // Note("start") adds "a start".
    void Note(const std::string& what) { m_Diary->Lines.push_back(m_Mark + " " + what); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary* m_Diary = nullptr;
};

class UpdatingProbe : public Probe {
    Q_OBJECT

public:
    // Hides the Construct of Probe but already writes a note, so the base one must have received
    // its diary first.
    void Construct(Container&) { Note("construct"); }

private:
    void OnUpdate() override { Note("update"); }
};

class PointerProbe : public Probe, public IPointerHandler {
    Q_OBJECT

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

/// What no container of the tests binds.
struct Unbound {};

/// Fails as it comes to life, where its container is asked for what it does not bind.
class NeedyProbe : public Component {
    Q_OBJECT

public:
    void Construct(Unbound&) {}
};

/// Gives its screen a diary of its own.
class DiaryInstaller : public Component, public ISceneInstaller {
    Q_OBJECT

    void InstallBindings(Container& container) override { container.Bind<Diary>().ToSelf(); }
};

enum class Mood { Calm, Merry };

struct Timing {
    std::string Type;
    Vector2Int Size;
    float Seconds = 1;
    SceneTemplate Look;
    RECORD(Type, Size, Seconds, Look)
};

class FieldProbe : public Component {
    Q_OBJECT

public:
    // Trailing arguments give the starting values: m_Delay is 1.5, m_Count 7 and m_Offset (1, 2).
    OPTIONAL_FIELD(Ref<Button>, button, m_Button)
    OPTIONAL_FIELD(std::vector<Ref<IMarked>>, marked, m_Marked)
    OPTIONAL_FIELD(SceneObject, panel, m_Panel)
    OPTIONAL_FIELD(std::vector<SceneTemplate>, rows, m_Rows)
    OPTIONAL_FIELD(SceneTemplate, cell, m_Cell)
    OPTIONAL_FIELD(float, delay, m_Delay, 1.5f)
    OPTIONAL_FIELD(int, count, m_Count, 7)
    OPTIONAL_FIELD(Mood, mood, m_Mood)
    OPTIONAL_FIELD(QColor, tint, m_Tint)
    OPTIONAL_FIELD(Vector2, offset, m_Offset, 1, 2)
    OPTIONAL_FIELD(std::vector<Timing>, timings, m_Timings)
};

} // namespace Testing
