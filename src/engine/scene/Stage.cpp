#include "engine/scene/Stage.h"

#include "engine/core/Allocator.h"
#include "engine/core/Resources.h"
#include "engine/core/ScopeGuard.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/QmlTypes.h"
#include "engine/scene/QtHost.h"
#include "engine/scene/Screen.h"
#include "engine/scene/pictures/SharedPixels.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>
#include <private/qv4compileddata_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qplatformwindow_p.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <mutex>
#include <ranges>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

namespace fs = std::filesystem;

Stage* g_Current = nullptr;

constexpr QSize InitialSize(540, 960);
/// Qt collects the script engine's whole heap, the items' bindings and functions among it, whenever what its strings
/// hold grows by some 100 KB from a start of 128 to 256 KB: the strings that the drawings' elements and the texts of
/// labels are made of did so every few seconds of play, and each collection took 3 to 12 ms of the frame in which
/// it fell. Above this, it collects in such a frame still; below it, at the loop's rests.
constexpr std::size_t ScriptGarbageLimit = 2 << 20;
/// Strings that a rest collects.
constexpr std::size_t ScriptGarbageAtRest = 512 << 10;

/// Long enough after a screen is replaced for what the old one held to be freed, deferred deletions included.
constexpr long long FramesUntilMemoryFreed = 30;
/// Of each frame, for deleting the items of what earlier frames destroyed, while frames are shared: an instance at a
/// time, so a larger share would add to many frames what a whole screen's deletion took from one.
constexpr int DeletionMilliseconds = 1;

const QQmlPrivate::AOTCompiledFunction NoNativeCode[] = {{0, QMetaType::fromType<void>(), {}, nullptr}};

/// The build compiles each template beside the resources (see gather_resources.py). Qt asks for them from its loading
/// thread too, and keeps what it gets for as long as the program runs, as it does with units built into a program.
const QQmlPrivate::CachedQmlUnit* FindCompiledTemplate(const QUrl& url)
{
    struct Compiled {
        std::vector<std::max_align_t> Data;
        QQmlPrivate::CachedQmlUnit Unit{};
    };
    static std::mutex guard;
    static std::map<QString, Compiled> known;

    const QString root = QString::fromStdString(Resources::Root()) + u'/';
    const QString source = url.isLocalFile() ? url.toLocalFile() : QString();
    if (!source.startsWith(root))
        return nullptr;
    const std::scoped_lock lock(guard);
    if (const auto found = known.find(source); found != known.end())
        return &found->second.Unit;

    // The build gives a compiled template the time of its source, so an edited source is compiled as it is loaded.
    // The times are compared to the millisecond, as Qt keeps a file's, and as they are: Qt's times of files are in
    // local time, whose every conversion looked at the system's time zone file again.
    const std::string compiledPath =
        (root.chopped(1) + QStringLiteral(".compiled/") + source.mid(root.size()) + u'c').toStdString();
    const int file = ::open(compiledPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    const ScopeGuard close([file] { ::close(file); });
    const auto milliseconds = [](const struct stat& status) {
        return static_cast<long long>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    };
    struct stat compiledStatus{};
    struct stat sourceStatus{};
    if (::fstat(file, &compiledStatus) != 0 || ::stat(source.toStdString().c_str(), &sourceStatus) != 0
        || milliseconds(compiledStatus) != milliseconds(sourceStatus) || compiledStatus.st_size < 64)
        return nullptr;
    const auto size = static_cast<std::size_t>(compiledStatus.st_size);
    Compiled compiled;
    compiled.Data.resize((size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    for (std::size_t length = 0; length < size;) {
        const ssize_t read = ::read(file, reinterpret_cast<char*>(compiled.Data.data()) + length, size - length);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return nullptr;
        length += static_cast<std::size_t>(read);
    }
    Compiled& kept = known.emplace(source, std::move(compiled)).first->second;
    kept.Unit = {reinterpret_cast<const QV4::CompiledData::Unit*>(kept.Data.data()), NoNativeCode, nullptr};
    return &kept.Unit;
}

/// What a template names that may be a type, and the folders whose templates it may name by their file names: its own
/// and those it imports by path. From its compiled form, or from its text.
struct TypeNames {
    std::vector<std::string> Names;
    std::vector<std::string> Folders;
};

TypeNames TypeNamesIn(const std::string& path)
{
    TypeNames found;
    const std::string folder = fs::path(path).parent_path().string();
    found.Folders.push_back(folder);
    const auto importFolder = [&](std::string_view relative) {
        found.Folders.push_back(fs::path(folder).append(relative).lexically_normal().string());
        if (found.Folders.back().ends_with('/'))
            found.Folders.back().pop_back();
    };
    // A name of a type is a word that begins with a capital letter.
    const auto addWord = [&](auto begin, auto end) {
        if (begin == end || *begin < 'A' || *begin > 'Z')
            return;
        std::string name;
        for (auto c = begin; c != end; ++c) {
            const auto code = static_cast<std::uint16_t>(*c);
            if (code >= 0x80 || !(std::isalnum(code) || code == '_'))
                return;
            name += static_cast<char>(code);
        }
        found.Names.push_back(std::move(name));
    };

    if (!Resources::IsOverridden(path)) {
        const QString file = QString::fromStdString(Resources::Root() / path);
        if (const auto* compiled = FindCompiledTemplate(QUrl::fromLocalFile(file))) {
            const QV4::CompiledData::Unit& unit = *compiled->qmlData;
            for (quint32 i = 0; i < unit.stringTableSize; ++i) {
                const QString text = unit.stringAtInternal(static_cast<int>(i));
                const auto* characters = reinterpret_cast<const char16_t*>(text.constData());
                addWord(characters, characters + text.size());
            }
            const QV4::CompiledData::QmlUnit& qml = *unit.qmlUnit();
            for (quint32 i = 0; i < qml.nImports; ++i) {
                if (const auto* import = qml.importAt(static_cast<int>(i));
                    import->type == QV4::CompiledData::Import::ImportFile)
                    importFolder(unit.stringAtInternal(static_cast<int>(import->uriIndex)).toStdString());
            }
            return found;
        }
    }
    const std::string text = Resources::ReadText(path).value_or("");
    for (const std::string_view line : std::views::split(text, '\n')
            | std::views::transform([](auto&& range) { return std::string_view(range.begin(), range.end()); })) {
        if (constexpr std::string_view byPath = "import \""; line.starts_with(byPath))
            importFolder(line.substr(byPath.size(), line.find('"', byPath.size()) - byPath.size()));
    }
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        addWord(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(end));
        i = std::max(end, i + 1);
    }
    return found;
}

void UseCompiledTemplates()
{
    static QQmlPrivate::RegisterQmlUnitCacheHook hook{0, FindCompiledTemplate};
    static std::once_flag once;
    std::call_once(once, [] { QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook); });
}

bool IsLeftButton(const QMouseEvent& event)
{
    return event.type() == QEvent::MouseMove ? event.buttons().testFlag(Qt::LeftButton)
                                             : event.button() == Qt::LeftButton;
}

/// Holds a replaced scene's items for the frame before they leave the window: shown, so that what comes in keeps its
/// visibility and enabled state, and Qt walks none of its items anew, but transparent, clipped to a shape that holds
/// no point, so that no tap, hover or wheel reaches what is inside. Under the canvas, so that where an ended scene
/// still shows until the next one comes, what survives it shows over it.
class LeavingHolder : public QQuickItem {
public:
    explicit LeavingHolder(QQuickItem* parent) : QQuickItem(parent)
    {
        setTransformOrigin(TopLeft);
        setOpacity(0);
        setClip(true);
        setZ(-1);
    }

    bool contains(const QPointF& /*point*/) const override { return false; }
};

} // namespace

/// Holds the scene. Veiled, it is not drawn and takes no tap, hover or wheel, while what is inside lives: a scene that
/// comes to life there shows in a later frame, which only draws it.
class SceneHolder : public QQuickItem {
public:
    explicit SceneHolder(QQuickItem* parent) : QQuickItem(parent) { setZ(-0.5); }

    void SetVeiled(bool isVeiled)
    {
        m_IsVeiled = isVeiled;
        setOpacity(isVeiled ? 0 : 1);
        setClip(isVeiled);
    }

    bool contains(const QPointF& point) const override { return !m_IsVeiled && QQuickItem::contains(point); }

private:
    bool m_IsVeiled = false;
};

/// How long the window's last drawing took, by the real time.
class Stage::DrawTimer {
public:
    explicit DrawTimer(Stage& stage) : m_Stage(stage) { m_Timer.start(); }
    DrawTimer(const DrawTimer&) = delete;
    DrawTimer& operator=(const DrawTimer&) = delete;
    ~DrawTimer() { m_Stage.m_LastDrawMilliseconds = static_cast<double>(m_Timer.nsecsElapsed()) / 1e6; }

private:
    Stage& m_Stage;
    QElapsedTimer m_Timer;
};

class Stage::GameWindow : public QQuickWindow {
public:
    explicit GameWindow(Stage& stage) : QQuickWindow(stage.m_RenderControl.get()), m_Stage(stage) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->isInputEvent())
            m_Stage.m_HadInput = true;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (auto& mouse = static_cast<QMouseEvent&>(*event); IsLeftButton(mouse))
                return DeliverMouse(mouse);
            if (const auto& mouse = static_cast<QMouseEvent&>(*event);
                mouse.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::RightButton)
                m_Stage.m_Pointer->RightClick(mouse);
            break;
        case QEvent::MouseButtonDblClick:
            // The second press of a double click, which the object pressed takes as it took the first.
            if (m_Stage.m_Pointer->IsAlone()) {
                event->accept();
                return true;
            }
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Refused, a touch comes back as mouse events, so there is one path for both.
            event->ignore();
            return false;
        case QEvent::KeyPress:
            if (const auto& key = static_cast<QKeyEvent&>(*event); !key.isAutoRepeat()) {
                if (key.key() == Qt::Key_CapsLock)
                    Input::Current().IsCapsLockOn = !Input::Current().IsCapsLockOn;
                Input::Current().KeyPressed.SafeInvoke(key.key(), key.modifiers().toInt());
            }
            break;
        case QEvent::KeyRelease:
            if (const auto& key = static_cast<QKeyEvent&>(*event); !key.isAutoRepeat())
                Input::Current().KeyReleased.SafeInvoke(key.key(), key.modifiers().toInt());
            break;
        case QEvent::UpdateRequest:
            // Off screen the stage draws at its own frames anyway.
            if (!m_Stage.m_RenderControl) {
                m_Stage.m_IsChanged = true;
                if (!m_IsTakingUpdateRequest)
                    Runtime::RequestFrame();
                return true;
            }
            break;
        default: break;
        }
        return QQuickWindow::event(event);
    }

public:
    /// Qt asks for a window that changed to be drawn through a timer of its own, whose event comes in a turn of Qt's
    /// loop after the frame that changed it: each frame that moved cost that turn, with a look at the loop's events, a
    /// change that a frame's steps made while the window was still was drawn only in the next frame, and the last
    /// change of a motion asked for one more frame, which found nothing new to draw. Taken as the frame draws, what the
    /// frame changed is drawn in it.
    void TakeUpdateRequest()
    {
        QPlatformWindow* platform = handle();
        if (!platform || !platform->hasPendingUpdateRequest())
            return;
        PlatformWindowAccess::UpdateTimerOf(*platform).stop();
        m_IsTakingUpdateRequest = true;
        const ScopeGuard taken([this] { m_IsTakingUpdateRequest = false; });
        platform->deliverUpdateRequest();
    }

    void Draw()
    {
        const DrawTimer timed(m_Stage);
        if (DrawOnSharedPixels(*this))
            return;
        QEvent request(QEvent::UpdateRequest);
        QQuickWindow::event(&request);
    }

private:
    bool DeliverMouse(QMouseEvent& event)
    {
        PointerRouter& pointer = *m_Stage.m_Pointer;
        pointer.BeforeDelivery(event);
        const bool isHandled = pointer.DeliverAlone(event) || QQuickWindow::event(&event);
        pointer.AfterDelivery(event);
        // What a tap has made may be drawn before the next frame.
        m_Stage.m_Life->StartPending();
        return isHandled;
    }

    /// The timer through which Qt's window asks to be drawn, which belongs to its private part.
    struct PlatformWindowAccess : QPlatformWindow {
        static QBasicTimer& UpdateTimerOf(QPlatformWindow& window)
        {
            return (window.*&PlatformWindowAccess::d_ptr)->updateTimer;
        }
    };

    Stage& m_Stage;
    bool m_IsTakingUpdateRequest = false;
};

Stage::Stage(Container& services, const std::string& firstTemplate) : m_Services(services)
{
    if (g_Current)
        throw InvalidOperationException("A stage already exists");
    Runtime& runtime = Runtime::Current();
    QtHost& host = QtHost::Current();
    g_Current = this;

    m_Qml = std::make_unique<QQmlEngine>();
    FrameCosts::LoadingThreadsAreBeside();
    KeepScriptGarbageLimit();
    QmlTypes::Install(*m_Qml);
    UseCompiledTemplates();
    // Qt's loading thread compiles the first scene while the window is made and shown.
    if (!firstTemplate.empty())
        PrepareTemplate(firstTemplate);
    if (host.IsOffscreen())
        m_RenderControl = std::make_unique<QQuickRenderControl>();
    m_Window = std::make_unique<GameWindow>(*this);
    m_Window->setColor(Qt::black);

    m_Canvas = new QQuickItem(m_Window->contentItem());
    m_Canvas->setTransformOrigin(QQuickItem::TopLeft);
    m_SceneHolder = new SceneHolder(m_Canvas);
    m_OutOfSight = new QQuickItem(m_Window->contentItem());
    m_OutOfSight->setTransformOrigin(QQuickItem::TopLeft);
    m_OutOfSight->setVisible(false);
    m_Leaving = new LeavingHolder(m_Window->contentItem());
    // In no window, so that nothing there is drawn, found or moved on, and of the canvas's size, so that nothing is
    // laid out anew on its way in.
    m_Graveyard = std::make_unique<QQuickItem>();
    m_Pointer = std::make_unique<PointerRouter>(*m_Canvas);
    m_Life = std::make_unique<Lifecycle>(*m_Pointer);
    m_Incubation = std::make_unique<Detail::Incubation>(*m_Life);
    m_Qml->setIncubationController(m_Incubation.get());

    Resize(InitialSize.width(), InitialSize.height());
    QObject::connect(m_Window.get(), &QWindow::widthChanged, m_Canvas, [this] { FitCanvas(); });
    QObject::connect(m_Window.get(), &QWindow::heightChanged, m_Canvas, [this] { FitCanvas(); });
    QObject::connect(m_Window.get(), &QWindow::screenChanged, m_Canvas, [this] { FitCanvas(); });
    const auto countRequest = [this] { ++m_FrameRequests; };
    PaintOnlyWhatChanges(*m_Window);
    if (m_RenderControl) {
        // A changed scene keeps the frames coming, as a window's request to be drawn does.
        const auto request = [this] {
            ++m_FrameRequests;
            Runtime::RequestFrame();
        };
        QObject::connect(m_RenderControl.get(), &QQuickRenderControl::renderRequested, m_Canvas, request);
        QObject::connect(m_RenderControl.get(), &QQuickRenderControl::sceneChanged, m_Canvas, request);
    } else {
        QObject::connect(m_Window.get(), &QQuickWindow::beforeRendering, m_Canvas, countRequest);
        SendOnlyWhatIsPainted(*m_Window);
    }

    runtime.OnUpdate.Subscribe(this, [this] {
        BuryWhileFramesAreShared();
        m_Incubation->Run();
        IntroduceAhead();
        m_Life->Update();
    });
    runtime.OnFrameStart.Subscribe(this, [this] { m_FrameStarted = std::chrono::steady_clock::now(); });
    runtime.OnLateUpdate.Subscribe(this, [&host] { host.AdvanceAnimations(Time::Delta()); });
    runtime.OnFrameEnd.Subscribe(this, &Stage::EndFrame);

    // The font library lists the fonts while the first scene compiles, which the first label would otherwise do after.
    QFontDatabase::families();
}

Stage::~Stage()
{
    EndLifetime();
    m_StillFrameWork.clear();
    // Before anything that the items being made may refer to. What is destroyed after may still instantiate.
    m_Incubation->Abandon();
    m_Life->SetGraveyard(nullptr);
    m_Life->DeleteBuried(-1);
    // The scene first, then the survivors, newest first.
    const SceneObject canvas = m_Canvas;
    for (const SceneObject& root : SceneObject(m_SceneHolder).Children())
        m_Life->DestroyNow(root);
    const auto survivors = canvas.Children();
    for (const SceneObject& survivor : survivors | std::views::reverse) {
        if (survivor != m_SceneHolder)
            m_Life->DestroyNow(survivor);
    }
    m_Life->DestroyNow(canvas);

    for (QQmlComponent* compiled : m_Templates | std::views::values)
        delete compiled;
    m_Prepared.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_RenderControl.reset();
    m_Window.reset();
    m_Qml.reset();
    g_Current = nullptr;
}

Stage& Stage::Current()
{
    if (!g_Current)
        throw InvalidOperationException("There is no stage");
    return *g_Current;
}

QQuickItem& Stage::HolderFor(const SceneObject& parent) const
{
    if (parent.IsExpired())
        throw InvalidOperationException("The parent object is destroyed");
    return parent ? *parent.Item() : *m_SceneHolder;
}

void Stage::EndScene()
{
    const FrameCosts::Meter meter("destroy scene", m_SceneName);
    m_Leaving->setOpacity(1);
    for (const SceneObject& root : SceneObject(m_SceneHolder).Children())
        m_Life->DestroyNow(root, m_Leaving);
    m_Life->KeepAsideUntil(std::numeric_limits<long long>::max());
    m_IsSceneEnded = true;
}

void Stage::ReplaceScene(std::string name, const SceneTemplate& source, Detail::IncubatedItems made, bool isVeiled)
{
    {
        const FrameCosts::Meter meter("destroy scene", m_SceneName);
        // Its components end before the new scene's start; its items leave the window in the next frame. What came
        // into the scene since it was ended goes with it.
        for (const SceneObject& root : SceneObject(m_SceneHolder).Children())
            m_Life->DestroyNow(root, m_Leaving);
        if (isVeiled && m_IsSceneEnded)
            static_cast<SceneHolder*>(m_SceneHolder)->SetVeiled(true);
        else
            ShowScene();
    }

    m_SceneName = std::move(name);
    const FrameCosts::Meter meter("awaken", source.Key());
    m_SceneFile = Detail::BringInstanceToLife(
        source, made.Root, made.Components, {}, nullptr, [](const SceneObject& root) { root.FillParent(); });
    m_SceneFile.RebuildLayout();
    m_Life->StartPending();
    m_FreesMemoryAt = Time::FrameCount() + FramesUntilMemoryFreed;
}

void Stage::ShowScene()
{
    static_cast<SceneHolder*>(m_SceneHolder)->SetVeiled(false);
    m_Leaving->setOpacity(0);
    if (std::exchange(m_IsSceneEnded, false))
        m_Life->KeepAsideUntil(Time::FrameCount());
}

void Stage::HoldOutOfSight(QQuickItem& holder) const
{
    holder.setParentItem(m_OutOfSight);
}

void Stage::LayOutNow() const
{
    QQuickWindowPrivate::get(m_Window.get())->polishItems();
}

void Stage::IntroduceTypesOf(const std::string& path)
{
    // What preparations have left half told comes first: a template that one has looked at is taken as told, while
    // the templates it names may still wait, and a template compiled at once would find their types unknown.
    for (auto& waiting : m_Introducing | std::views::values) {
        while (!waiting.empty())
            IntroduceTypesOfFirst(waiting);
    }
    std::vector<std::string> paths{path};
    while (!paths.empty())
        IntroduceTypesOfFirst(paths);
}

void Stage::IntroduceTypesOfFirst(std::vector<std::string>& paths)
{
    const std::string path = std::move(paths.front());
    paths.erase(paths.begin());
    if (!m_Introduced.insert(path).second)
        return;
    const TypeNames named = TypeNamesIn(path);
    std::vector<std::string> inner;
    for (const std::string& name : named.Names) {
        for (const std::string& file : QmlTypes::Introduce(name)) {
            // A control is in the module; another template is named by its file's name beside it or in a folder import.
            const std::size_t slash = file.rfind('/');
            const std::string_view folder = slash == std::string::npos ? "" : std::string_view(file).substr(0, slash);
            if (QmlTypes::IsControl(file) || std::ranges::count(named.Folders, folder))
                inner.push_back(file);
        }
    }
    // Those it names come before the rest, as they would one inside the other.
    paths.insert(paths.begin(), std::make_move_iterator(inner.begin()), std::make_move_iterator(inner.end()));
}

void Stage::IntroduceAhead()
{
    while (!m_Introducing.empty()) {
        auto& [key, paths] = *m_Introducing.begin();
        if (paths.empty()) {
            // Only once it knows every type is the template the loading thread's to compile.
            auto& prepared = m_Prepared[key] = std::make_unique<QQmlComponent>(m_Qml.get());
            prepared->loadUrl(QUrl::fromLocalFile(QString::fromStdString(Resources::Root() / (key + ".qml"))),
                QQmlComponent::Asynchronous);
            m_Introducing.erase(m_Introducing.begin());
            continue;
        }
        if (m_Incubation->SharesFrames() && !Screen::Current().IsHurried()
            && Detail::AheadShare::LeftMilliseconds() <= 0)
            return;
        QElapsedTimer timer;
        timer.start();
        {
            const FrameCosts::Meter meter("introduce", key);
            IntroduceTypesOfFirst(paths);
        }
        Detail::AheadShare::Spend(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
}

QQmlComponent* Stage::CompileTemplate(const std::string& key)
{
    if (const auto found = m_Templates.find(key); found != m_Templates.end())
        return found->second;
    const std::string path = key + ".qml";
    if (!Resources::Exists(path))
        return nullptr;
    IntroduceTypesOf(path);

    auto* compiled = new QQmlComponent(m_Qml.get(), m_Qml.get());
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(Resources::Root() / path));
    // Qt's loading thread compiles it, or finishes what it began ahead, while this frame waits.
    m_Introducing.erase(key);
    const FrameCosts::Compiling compiling;
    // Only a file as the build left it may be replaced by its compiled form.
    if (Resources::IsOverridden(path))
        compiled->setData(QByteArray::fromStdString(*Resources::ReadText(path)), url);
    else
        compiled->loadUrl(url);
    m_Prepared.erase(key);
    return m_Templates[key] = compiled;
}

void Stage::PrepareTemplate(const std::string& key)
{
    const std::string path = key + ".qml";
    if (m_Templates.contains(key) || m_Prepared.contains(key) || m_Introducing.contains(key) || !Resources::Exists(path)
        || Resources::IsOverridden(path))
        return;
    // Telling Qt of the types of the lobby and of every template it names, as the first board came in, took 2 ms of
    // the window's thread in a frame of its entrance.
    if (m_Incubation && m_Incubation->SharesFrames() && !Screen::Current().IsHurried() && !m_SceneName.empty()) {
        m_Introducing[key] = {path};
        return;
    }
    IntroduceTypesOf(path);
    auto& prepared = m_Prepared[key] = std::make_unique<QQmlComponent>(m_Qml.get());
    prepared->loadUrl(
        QUrl::fromLocalFile(QString::fromStdString(Resources::Root() / path)), QQmlComponent::Asynchronous);
}

bool Stage::IsPreparingTemplate(const std::string& key) const
{
    if (m_Introducing.contains(key))
        return true;
    const auto found = m_Prepared.find(key);
    return found != m_Prepared.end() && found->second->isLoading();
}

std::vector<std::string> Stage::TemplatesBeingPrepared() const
{
    std::vector<std::string> keys;
    for (const std::string& key : m_Introducing | std::views::keys)
        keys.push_back(key);
    for (const auto& [key, prepared] : m_Prepared) {
        if (prepared->isLoading())
            keys.push_back(key);
    }
    return keys;
}

void Stage::ForgetTemplate(const std::string& key)
{
    m_Templates.erase(key);
}

void Stage::Resize(int width, int height)
{
    m_Window->resize(width, height);
    if (m_RenderControl)
        m_Window->contentItem()->setSize(QSizeF(width, height));
    FitCanvas();
}

QImage Stage::Grab()
{
    // The kept image would miss what this draws.
    if (m_Drawn) {
        m_Window->setRenderTarget({});
        m_Drawn.reset();
    }
    return m_Window->grabWindow();
}

const QImage& Stage::DrawChanges()
{
    if (!m_RenderControl)
        throw InvalidOperationException("Only a stage off screen draws into an image of its own");
    // The first drawing is the whole window; from then on Qt paints only where something changed.
    if (!m_Drawn || m_Drawn->size() != m_Window->size() * m_Window->effectiveDevicePixelRatio()) {
        m_Drawn = std::make_unique<QImage>(m_Window->grabWindow());
        m_Window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(m_Drawn.get()));
        return *m_Drawn;
    }
    const DrawTimer timed(*this);
    m_RenderControl->polishItems();
    m_RenderControl->beginFrame();
    m_RenderControl->sync();
    m_RenderControl->render();
    m_RenderControl->endFrame();
    m_RequestsSeen = m_FrameRequests;
    return *m_Drawn;
}

QImage Stage::DrawWholeAgain()
{
    if (!m_Drawn)
        throw InvalidOperationException("Nothing has been drawn yet");
    auto& renderer = static_cast<QSGSoftwareRenderer&>(*QQuickWindowPrivate::get(m_Window.get())->renderer);
    QImage whole(m_Drawn->size(), m_Drawn->format());
    whole.setDevicePixelRatio(m_Drawn->devicePixelRatio());
    QPaintDevice* const drawn = renderer.currentPaintDevice();
    renderer.setCurrentPaintDevice(&whole);
    renderer.markDirty();
    m_RenderControl->beginFrame();
    m_RenderControl->render();
    m_RenderControl->endFrame();
    renderer.setCurrentPaintDevice(drawn);
    return whole;
}

void Stage::CollectGarbageAtRest()
{
    // Nothing is drawn until something asks again, so that what waits for a still frame need wait no longer: in a
    // window, a screen that holds still asks for no frame, and its work would wait for one that something else asked
    // for.
    RunStillFrameWork(true, true);
    if (ScriptStringBytes() > ScriptGarbageAtRest)
        m_Qml->collectGarbage();
}

void Stage::CollectGarbage()
{
    m_Qml->collectGarbage();
}

void Stage::AtEndOfStillFrame(int frames, std::function<void(bool isStill)> work)
{
    // From the next frame: the one that asks may yet change what it draws.
    const long long next = Time::FrameCount() + 1;
    m_StillFrameWork.push_back({.FirstFrame = next, .LastFrame = next + frames - 1, .Work = std::move(work)});
}

bool Stage::IsStillSoFar() const
{
    if (m_HadInput || m_FrameRequests != m_RequestsSeen)
        return false;
    // Off screen each change asks for a drawing at once; a window is told of it through its events, between frames.
    const auto* window = QQuickWindowPrivate::get(m_Window.get());
    return m_RenderControl || (!m_IsChanged && !window->dirtyItemList && window->itemsToPolish.isEmpty());
}

void Stage::EndStep()
{
    m_IsStepEnded = true;
    // Nothing has come in since the stage's part ended but what the frame's end did, which asked to be drawn if it
    // changed anything.
    RunStillFrameWork(false, m_WasStillAtFrameEnd && IsStillSoFar());
    m_RequestsSeen = m_FrameRequests;
}

void Stage::RunStillFrameWork(bool isAtRest, bool isStill)
{
    if (m_StillFrameWork.empty())
        return;
    const long long frame = Time::FrameCount();
    // Taken out first: the work may ask for more.
    std::vector<StillFrameWork> due;
    std::erase_if(m_StillFrameWork, [&](StillFrameWork& work) {
        if ((!isAtRest && work.FirstFrame > frame) || (!isStill && work.LastFrame > frame))
            return false;
        due.push_back(std::move(work));
        return true;
    });
    for (StillFrameWork& work : due)
        RunLogged([&] { work.Work(isStill && (isAtRest || work.FirstFrame <= frame)); });
}

std::size_t Stage::ScriptStringBytes() const
{
    return m_Qml->handle()->memoryManager->unmanagedHeapSize;
}

void Stage::KeepScriptGarbageLimit()
{
    std::size_t& limit = m_Qml->handle()->memoryManager->unmanagedHeapSizeGCLimit;
    limit = std::max(limit, ScriptGarbageLimit);
}

void Stage::FitCanvas()
{
    const QSizeF window = m_Window->size().expandedTo({1, 1});
    const double scale = std::min(window.width() / Screen::DesignWidth, window.height() / Screen::DesignHeight);
    const QSizeF size = window / scale;
    m_Canvas->setScale(scale);
    m_Canvas->setSize(size);
    m_SceneHolder->setSize(size);
    m_OutOfSight->setScale(scale);
    m_OutOfSight->setSize(size);
    m_Graveyard->setSize(size);
    m_Leaving->setScale(scale);
    m_Leaving->setSize(size);
    Screen::Current().SetSize(static_cast<float>(size.width()), static_cast<float>(size.height()),
        static_cast<float>(scale * m_Window->devicePixelRatio()));
}

void Stage::DrawIfChanged()
{
    // The frames' timer is not exact, and a frame that came a little early must not wait for the next.
    constexpr double Slack = 0.004;
    const double now = Time::Real();
    if (!m_RenderControl)
        static_cast<GameWindow&>(*m_Window).TakeUpdateRequest();
    if (!m_IsChanged)
        return;
    if (now - m_LastDrawn < 1.0 / Screen::Current().TargetFrameRate() - Slack)
        return Runtime::RequestFrame();
    m_IsChanged = false;
    m_LastDrawn = now;
    static_cast<GameWindow&>(*m_Window).Draw();
    m_RequestsSeen = m_FrameRequests;
}

void Stage::BuryWhileFramesAreShared()
{
    const bool buries = m_Incubation->SharesFrames() && !Screen::Current().IsHurried();
    m_Life->SetGraveyard(buries ? m_Graveyard.get() : nullptr);
}

void Stage::EndFrame()
{
    KeepScriptGarbageLimit();
    m_Life->StartPending();
    bool isBurying = false;
    {
        // What earlier frames destroyed, before this one's.
        const FrameCosts::Meter meter("delete");
        const double stepped =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_FrameStarted).count();
        const bool defers = m_Life->HasGraveyard() && m_Life->HasBuried() && stepped > LongFrameMilliseconds
            && m_DeferredDeletions < MostDeferredDeletions;
        m_DeferredDeletions = defers ? m_DeferredDeletions + 1 : 0;
        isBurying = defers || m_Life->DeleteBuried(m_Life->HasGraveyard() ? DeletionMilliseconds : -1);
    }
    {
        const FrameCosts::Meter meter("destroy");
        BuryWhileFramesAreShared();
        m_Life->DestroyDoomed();
    }
    if (isBurying || m_Life->HasBuried())
        Runtime::RequestFrame();
    // The old screen's small objects left holes among those that live on, which the allocator would keep resident.
    if (m_FreesMemoryAt >= 0 && Time::FrameCount() >= m_FreesMemoryAt && !m_Life->HasBuried()) {
        m_FreesMemoryAt = -1;
        const FrameCosts::Meter meter("free memory");
        Allocator::ReturnFree();
    }
    Allocator::KeepGrowthOnHugePages();
    const FrameCosts::Meter meter("layout");

    // Code counts on the layouts having run by the next frame, whether or not this one gets drawn.
    if (m_RenderControl) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_RenderControl->polishItems();
    } else if (m_Life->TakeRearrangement()) {
        SceneObject(m_Canvas).RebuildLayout();
    }
    m_WasStillAtFrameEnd = IsStillSoFar();
    if (!m_IsStepEnded)
        RunStillFrameWork(false, m_WasStillAtFrameEnd);
    m_HadInput = false;
    m_RequestsSeen = m_FrameRequests;
}

} // namespace Engine
