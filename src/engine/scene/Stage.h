#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Assets.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QImage;
class QQmlEngine;
class QQuickRenderControl;
class QQuickWindow;

namespace Engine {

class Lifecycle;
class PointerRouter;
namespace Detail {
class Incubation;
struct IncubatedItems;
} // namespace Detail

/// The window of one run and everything in it. It follows the current Runtime's frames. Game code has no need
/// of it: that uses Scenes, Screen, Input and SceneObject.
class Stage : public Owner {
public:
    /// A frame whose own steps have taken this long by its end leaves the deletion of what earlier frames destroyed to
    /// the next, for as many frames in a row at most: the level's build, some 10 ms of its own, deleted the last
    /// board's 501 objects beside it, 3 more.
    static constexpr double LongFrameMilliseconds = 4;
    static constexpr int MostDeferredDeletions = 24;

    /// Components are injected from `services`, which outlives the stage.
    /// The first template, if one is given, begins to compile at once.
    explicit Stage(Container& services, const std::string& firstTemplate = {});
    ~Stage() override;

    static Stage& Current();

    Container& Services() const { return m_Services; }
    QQmlEngine& Qml() const { return *m_Qml; }
    QQuickWindow& Window() const { return *m_Window; }
    Lifecycle& Life() const { return *m_Life; }
    Detail::Incubation& Incubator() const { return *m_Incubation; }
    /// Holds the scene and the survivors, in canvas units.
    QQuickItem& Canvas() const { return *m_Canvas; }

    /// Where a new object goes: under `parent`, or into the current scene if none was given.
    QQuickItem& HolderFor(const SceneObject& parent) const;

    const std::string& SceneName() const { return m_SceneName; }
    const SceneObject& SceneFile() const { return m_SceneFile; }
    /// With the items of the new scene made beforehand. Ends the current scene first unless `EndScene` has. `isVeiled`,
    /// after `EndScene`: the new scene comes to life and starts unseen, taking no tap, and the ended one still shows,
    /// until `ShowScene`, so that the frame that shows the new one only draws it.
    void ReplaceScene(
        std::string name, const SceneTemplate& source, Detail::IncubatedItems made, bool isVeiled = false);
    /// Ends the current scene's components a frame or more before `ReplaceScene` brings the next to life, so that the
    /// two are not in one frame: its items still show meanwhile, as they were, but take no tap or key and are found by
    /// no search, and leave the window a frame after the next scene shows.
    void EndScene();
    /// Shows a scene that came to life veiled, in place of the ended one.
    void ShowScene();
    /// Puts items made ahead into the window, hidden and off the canvas, so that their pictures can be rasterised
    /// before they show, while nothing of them is drawn, found or pressed; `ReplaceScene` takes them from there.
    void HoldOutOfSight(QQuickItem& holder) const;
    /// Runs the layouts that Qt would run before it next draws, as those of items that came into the window in this
    /// frame: what is rasterised ahead is then rasterised at the size it shows at.
    void LayOutNow() const;

    /// Null when there is no such asset. Compiled once per run.
    QQmlComponent* CompileTemplate(const std::string& key);
    /// Begins compiling a template on Qt's loading thread, while this one goes on with other work; compiling it here
    /// later waits for what is left, if anything.
    void PrepareTemplate(const std::string& key);
    /// Whether Qt's loading thread is still compiling a template that was prepared.
    bool IsPreparingTemplate(const std::string& key) const;
    /// The prepared templates that Qt's loading thread is still compiling.
    std::vector<std::string> TemplatesBeingPrepared() const;
    /// Whether a template has been compiled, or prepared.
    bool KnowsTemplate(const std::string& key) const
    {
        return m_Templates.contains(key) || m_Prepared.contains(key) || m_Introducing.contains(key);
    }
    /// Drops a template that failed: Qt would remember the error.
    void ForgetTemplate(const std::string& key);

    /// How long the window's last drawing took, by the real time: what the work made ahead leaves room for.
    double LastDrawMilliseconds() const { return m_LastDrawMilliseconds; }

    /// How often the window has asked to be drawn, or off screen to be drawn anew, since it was made. A still screen
    /// asks for nothing.
    long long FrameRequests() const { return m_FrameRequests; }

    /// A window on the screen is drawn here, after a frame of the game, if anything in it has changed since it was last
    /// drawn, and at most at the frame rate. Qt would draw it a moment after each change, so that a tap, a timer or a
    /// picture that comes between two frames of the game cost a drawing of their own.
    void DrawIfChanged();

    /// Collects the script engine's garbage if its strings have piled up, while the frame loop rests and nothing is
    /// drawn. Otherwise the engine collects once they reach `ScriptGarbageLimit`, in whatever frame that falls. The
    /// work that waits for a still frame is done then too, as still.
    void CollectGarbageAtRest();
    /// Collects it now, whatever it holds.
    void CollectGarbage();
    /// Calls `work` at the end of the first frame within the next `frames` whose steps have left nothing new to draw
    /// and took no tap or key, so that what it costs lengthens no frame that shows anything; with false at the end of
    /// the last of them where none came. A frame's drawing then finds nothing to paint. Where the window's loop comes
    /// to rest first, as it rests, with true.
    void AtEndOfStillFrame(int frames, std::function<void(bool isStill)> work);
    /// Whether this frame has so far changed nothing to be drawn and taken no tap or key.
    bool IsStillSoFar() const;
    /// Called once the frame loop's whole step has run, by whoever drives it: from then on, what waits for a still
    /// frame is done here, where it is known whether anything that comes in the frame's end after the stage's own part,
    /// as a particle effect moving its particles, has changed what is drawn, rather than at the end of the stage's
    /// part. Once it has been called, only it or the loop's rest does that work: a driver that then steps the frame
    /// loop by itself has none of it done, and what waits for a still frame waits on.
    void EndStep();
    /// The memory that the script engine's strings and arrays hold, garbage included.
    std::size_t ScriptStringBytes() const;

    /// In the window's pixels.
    void Resize(int width, int height);
    QImage Grab();
    /// Off screen: draws what has changed since the last call into an image kept from one call to the next, as a window
    /// on the screen draws into its own, and returns that image. `Grab` in between draws the whole window into another.
    const QImage& DrawChanges();
    /// The last drawing again, in full and into a new image, with nothing brought up to date in between: what
    /// `DrawChanges` should have drawn.
    QImage DrawWholeAgain();

private:
    class DrawTimer;
    class GameWindow;

    void FitCanvas();
    /// `isAtRest`: the window's loop rests, and all that waits is due. `isStill`: the frame has changed nothing.
    void RunStillFrameWork(bool isAtRest, bool isStill);
    /// Where frames are shared, the items of what is destroyed go to the graveyard, and are deleted a share of each
    /// frame: a screen or popup that closes costs no frame long enough to be seen.
    void BuryWhileFramesAreShared();
    void EndFrame();
    /// The engine lowers its limit again after a collection that found little alive.
    void KeepScriptGarbageLimit();
    /// Tells Qt of the types that a template names, and those that the templates it names name, before it loads it.
    void IntroduceTypesOf(const std::string& path);
    /// Tells Qt of the types that the first of `paths` names, and puts the templates that it names after it.
    void IntroduceTypesOfFirst(std::vector<std::string>& paths);
    /// Where frames are shared, the types of a prepared template are told within the share of work made ahead, over
    /// as many frames as that takes, before Qt's loading thread is given it.
    void IntroduceAhead();

    Container& m_Services;
    std::unique_ptr<QQmlEngine> m_Qml;
    std::unique_ptr<QQuickRenderControl> m_RenderControl;
    std::unique_ptr<QQuickWindow> m_Window;
    QQuickItem* m_Canvas = nullptr;
    QQuickItem* m_SceneHolder = nullptr;
    /// Beside the canvas, of its size and scale, and hidden.
    QQuickItem* m_OutOfSight = nullptr;
    /// Where a replaced scene's items wait for a frame before they go to the graveyard.
    QQuickItem* m_Leaving = nullptr;
    std::unique_ptr<QQuickItem> m_Graveyard;
    std::unique_ptr<PointerRouter> m_Pointer;
    std::unique_ptr<Lifecycle> m_Life;
    std::unique_ptr<Detail::Incubation> m_Incubation;
    std::map<std::string, QQmlComponent*> m_Templates;
    std::map<std::string, std::unique_ptr<QQmlComponent>> m_Prepared;
    /// Prepared templates whose types are still being told, by key, with the paths of the templates left to look at.
    std::map<std::string, std::vector<std::string>> m_Introducing;
    /// The templates whose names QML has been told of in this run.
    std::set<std::string> m_Introduced;
    std::string m_SceneName;
    SceneObject m_SceneFile;
    /// `EndScene` has ended the current scene, whose items still show.
    bool m_IsSceneEnded = false;
    long long m_FrameRequests = 0;
    /// The frame at whose end the memory that the last screen held goes back to the system; -1 for none.
    long long m_FreesMemoryAt = -1;
    /// When this frame's steps began, and in how many frames in a row the deletion of buried items has waited since
    /// they had taken long.
    std::chrono::steady_clock::time_point m_FrameStarted;
    int m_DeferredDeletions = 0;
    /// What the window had asked for by the end of the last frame or drawing, and whether a tap or key has come since
    /// the last frame.
    long long m_RequestsSeen = 0;
    bool m_HadInput = false;
    /// Whether the frame was still by the end of the stage's part of it, and whether `EndStep` does what waits for a
    /// still frame.
    bool m_WasStillAtFrameEnd = false;
    bool m_IsStepEnded = false;
    struct StillFrameWork {
        long long FirstFrame = 0;
        long long LastFrame = 0;
        std::function<void(bool)> Work;
    };
    std::vector<StillFrameWork> m_StillFrameWork;
    bool m_IsChanged = false;
    std::unique_ptr<QImage> m_Drawn;
    double m_LastDrawn = -1;
    double m_LastDrawMilliseconds = 0;
};

} // namespace Engine
