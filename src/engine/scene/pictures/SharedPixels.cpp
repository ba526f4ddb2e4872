#include "engine/scene/pictures/SharedPixels.h"

#include "engine/core/Core.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>

#include <private/qquickwindow_p.h>
#include <private/qsgrenderloop_p.h>
#include <private/qsgsoftwarerenderer_p.h>
#include <private/qsgsoftwarerenderloop_p.h>
#include <qpa/qplatformbackingstore.h>

#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {

namespace {

// The few requests of libxcb and its shared memory extension that the window needs, as the X protocol lays them out.
// Qt's X platform has loaded both libraries; they are looked up at run time, so that the build needs neither's headers.
struct Connection;
struct Cookie {
    unsigned int Sequence;
};
struct GenericReply {
    std::uint8_t ResponseType;
    std::uint8_t Detail;
    std::uint16_t Sequence;
    std::uint32_t Length;
};
struct GeometryReply {
    std::uint8_t ResponseType;
    std::uint8_t Depth;
    std::uint16_t Sequence;
    std::uint32_t Length;
    std::uint32_t Root;
    std::int16_t X, Y;
    std::uint16_t Width, Height, BorderWidth;
    std::uint8_t Padding[2];
};
struct ExtensionReply {
    std::uint8_t ResponseType;
    std::uint8_t Padding;
    std::uint16_t Sequence;
    std::uint32_t Length;
    std::uint8_t Present;
    std::uint8_t MajorOpcode;
    std::uint8_t FirstEvent;
    std::uint8_t FirstError;
};
struct Setup {
    std::uint8_t Status;
    std::uint8_t Padding;
    std::uint16_t ProtocolMajor, ProtocolMinor, Length;
    std::uint32_t Release, ResourceIdBase, ResourceIdMask, MotionBufferSize;
    std::uint16_t VendorLength, MaximumRequestLength;
    std::uint8_t Roots, PixmapFormats, ImageByteOrder, BitmapBitOrder, BitmapScanlineUnit, BitmapScanlinePad;
    std::uint8_t MinKeycode, MaxKeycode;
    std::uint8_t Padding1[4];
};
struct PixmapFormat {
    std::uint8_t Depth;
    std::uint8_t BitsPerPixel;
    std::uint8_t ScanlinePad;
    std::uint8_t Padding[5];
};
struct ShmVersionReply {
    std::uint8_t ResponseType;
    std::uint8_t SharedPixmaps;
    std::uint16_t Sequence;
    std::uint32_t Length;
    std::uint16_t Major, Minor, Uid, Gid;
    std::uint8_t PixmapFormat;
    std::uint8_t Padding[15];
};
struct Rectangle {
    std::int16_t X, Y;
    std::uint16_t Width, Height;
};
struct Extension;
static_assert(sizeof(GeometryReply) == 24 && sizeof(ExtensionReply) == 12 && sizeof(Setup) == 40
    && sizeof(PixmapFormat) == 8 && sizeof(ShmVersionReply) == 32 && sizeof(Rectangle) == 8);

constexpr std::uint8_t ZPixmap = 2;
constexpr std::uint8_t LeastSignificantByteFirst = 0;
constexpr std::uint32_t Foreground = 1U << 2;
constexpr std::uint32_t GraphicsExposures = 1U << 16;

struct Xcb {
    Connection* (*Connect)(const char*, int*) = nullptr;
    int (*HasError)(Connection*) = nullptr;
    void (*Disconnect)(Connection*) = nullptr;
    const Setup* (*GetSetup)(Connection*) = nullptr;
    const ExtensionReply* (*ExtensionData)(Connection*, Extension*) = nullptr;
    std::uint32_t (*GenerateId)(Connection*) = nullptr;
    Cookie (*CreateGc)(Connection*, std::uint32_t, std::uint32_t, std::uint32_t, const void*) = nullptr;
    Cookie (*FreeGc)(Connection*, std::uint32_t) = nullptr;
    Cookie (*FreePixmap)(Connection*, std::uint32_t) = nullptr;
    Cookie (*PolyFillRectangle)(Connection*, std::uint32_t, std::uint32_t, std::uint32_t, const Rectangle*) = nullptr;
    Cookie (*GetGeometry)(Connection*, std::uint32_t) = nullptr;
    GeometryReply* (*GetGeometryReply)(Connection*, Cookie, GenericReply**) = nullptr;
    Cookie (*GetInputFocus)(Connection*) = nullptr;
    int (*PollForReply)(Connection*, unsigned int, void**, GenericReply**) = nullptr;
    void* (*WaitForReply)(Connection*, unsigned int, GenericReply**) = nullptr;
    GenericReply* (*PollForQueuedEvent)(Connection*) = nullptr;
    GenericReply* (*RequestCheck)(Connection*, Cookie) = nullptr;
    int (*Flush)(Connection*) = nullptr;
    Extension* ShmId = nullptr;
    Cookie (*ShmAttachChecked)(Connection*, std::uint32_t, std::uint32_t, std::uint8_t) = nullptr;
    Cookie (*ShmDetach)(Connection*, std::uint32_t) = nullptr;
    Cookie (*ShmQueryVersion)(Connection*) = nullptr;
    ShmVersionReply* (*ShmQueryVersionReply)(Connection*, Cookie, GenericReply**) = nullptr;
    Cookie (*ShmCreatePixmapChecked)(Connection*, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t,
        std::uint8_t, std::uint32_t, std::uint32_t) = nullptr;
    Cookie (*ShmPutImage)(Connection*, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t, std::uint16_t,
        std::uint16_t, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
        std::uint8_t, std::uint32_t, std::uint32_t) = nullptr;

    bool IsWhole = false;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const Xcb& Library()
{
    static const Xcb xcb = [] {
        Xcb found;
        void* core = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        void* shm = dlopen("libxcb-shm.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!core || !shm)
            return found;
        found.IsWhole = Find(core, "xcb_connect", found.Connect)
            && Find(core, "xcb_connection_has_error", found.HasError) && Find(core, "xcb_disconnect", found.Disconnect)
            && Find(core, "xcb_get_setup", found.GetSetup) && Find(core, "xcb_get_extension_data", found.ExtensionData)
            && Find(core, "xcb_generate_id", found.GenerateId) && Find(core, "xcb_create_gc", found.CreateGc)
            && Find(core, "xcb_free_gc", found.FreeGc) && Find(core, "xcb_free_pixmap", found.FreePixmap)
            && Find(core, "xcb_poly_fill_rectangle", found.PolyFillRectangle)
            && Find(core, "xcb_get_geometry", found.GetGeometry)
            && Find(core, "xcb_get_geometry_reply", found.GetGeometryReply)
            && Find(core, "xcb_get_input_focus", found.GetInputFocus)
            && Find(core, "xcb_poll_for_reply", found.PollForReply)
            && Find(core, "xcb_wait_for_reply", found.WaitForReply)
            && Find(core, "xcb_poll_for_queued_event", found.PollForQueuedEvent)
            && Find(core, "xcb_request_check", found.RequestCheck) && Find(core, "xcb_flush", found.Flush)
            && Find(shm, "xcb_shm_id", found.ShmId) && Find(shm, "xcb_shm_attach_checked", found.ShmAttachChecked)
            && Find(shm, "xcb_shm_detach", found.ShmDetach) && Find(shm, "xcb_shm_put_image", found.ShmPutImage)
            && Find(shm, "xcb_shm_query_version", found.ShmQueryVersion)
            && Find(shm, "xcb_shm_query_version_reply", found.ShmQueryVersionReply)
            && Find(shm, "xcb_shm_create_pixmap_checked", found.ShmCreatePixmapChecked);
        return found;
    }();
    return xcb;
}

QSGSoftwareRenderer* SoftwareRendererOf(QQuickWindow& window)
{
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return nullptr;
    return static_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(&window)->renderer);
}

/// The window's pixels, shared with the X server, and the connection over which they are sent.
class SharedWindow : public QObject {
public:
    explicit SharedWindow(QQuickWindow& window) : m_Window(window), m_Xcb(Library()) {}
    SharedWindow(const SharedWindow&) = delete;
    SharedWindow& operator=(const SharedWindow&) = delete;
    ~SharedWindow() override
    {
        if (m_Linking.valid())
            m_Linking.wait();
        if (!m_Connection)
            return;
        WaitUntilRead();
        LetGoOfPixels();
        LetGoOfMark();
        if (m_Gc)
            m_Xcb.FreeGc(m_Connection, m_Gc);
        m_Xcb.Flush(m_Connection);
        m_Xcb.Disconnect(m_Connection);
    }

    bool Draw();
    bool IsSharing() const { return !m_IsGivenUp && !m_Pixels.isNull(); }
    void WaitUntilRead();

protected:
    // Qt's loop would draw a window that comes into view on its own pixels, which missed every frame drawn here, and
    // send them whole: it is drawn here instead, at the next frame, and sent whole.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || watched != &m_Window || m_IsGivenUp || m_Pixels.isNull())
            return false;
        m_SendsWhole = true;
        m_Window.requestUpdate();
        return true;
    }

private:
    struct Segment {
        std::uint32_t Id = 0;
        void* Memory = nullptr;
    };

    /// On a thread of its own: the connection's answers take a few milliseconds.
    bool Connect();
    std::optional<Segment> AttachSegment(std::size_t bytes);
    bool MakeSegment(QSize size);
    /// Where the display can paint into memory that it shares: without it, each frame asks the display for an answer.
    bool MakeMark();
    void LetGoOfMark();
    bool IsMarked() const;
    bool MakePixels(QSize size, QImage::Format format);
    void LetGoOfPixels();
    void Send(const QRegion& region);
    bool IsRefused();
    /// Once Qt's loop has drawn the window: from its pixels on.
    bool TakeOver(QSGSoftwareRenderer& renderer, QSize size);
    bool GiveBack(QSGSoftwareRenderer& renderer);

    QQuickWindow& m_Window;
    const Xcb& m_Xcb;
    bool m_IsGivenUp = false;
    Connection* m_Connection = nullptr;
    std::uint32_t m_Drawable = 0;
    std::uint8_t m_Depth = 0;
    std::uint32_t m_Gc = 0;
    std::uint32_t m_Segment = 0;
    void* m_Memory = nullptr;
    QSize m_SegmentSize;
    std::future<bool> m_Linking;
    bool m_IsLinked = false;
    QImage m_Pixels;
    /// Whether the display may not yet have read the last frame that was sent.
    bool m_IsUnread = false;
    std::optional<Cookie> m_Read;
    /// A pixel of a picture of the display's on memory shared with it, and what paints it.
    Segment m_Mark;
    std::uint32_t m_MarkPixmap = 0;
    std::uint32_t m_MarkGc = 0;
    bool m_SendsWhole = false;
    bool m_IsDrawing = false;
    /// Whether Qt's loop drew a frame since the last drawn here.
    bool m_IsBehind = false;
};

bool SharedWindow::Connect()
{
    m_Connection = m_Xcb.Connect(nullptr, nullptr);
    if (!m_Connection || m_Xcb.HasError(m_Connection))
        return false;
    const ExtensionReply* shm = m_Xcb.ExtensionData(m_Connection, m_Xcb.ShmId);
    if (!shm || !shm->Present)
        return false;
    GenericReply* error = nullptr;
    std::unique_ptr<GeometryReply, decltype(&std::free)> geometry(
        m_Xcb.GetGeometryReply(m_Connection, m_Xcb.GetGeometry(m_Connection, m_Drawable), &error), &std::free);
    std::free(error);
    if (!geometry)
        return false;
    m_Depth = geometry->Depth;
    // The pixels are sent as they lie in memory: four bytes each, the lowest first.
    const Setup& setup = *m_Xcb.GetSetup(m_Connection);
    const auto* formats = reinterpret_cast<const PixmapFormat*>(
        reinterpret_cast<const char*>(&setup + 1) + ((setup.VendorLength + 3) & ~3));
    bool isFourBytes = false;
    for (int index = 0; index < setup.PixmapFormats; ++index)
        isFourBytes = isFourBytes || (formats[index].Depth == m_Depth && formats[index].BitsPerPixel == 32);
    const bool isLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (!isFourBytes || (m_Depth != 24 && m_Depth != 32) || setup.ImageByteOrder != LeastSignificantByteFirst
        || !isLittleEndian)
        return false;
    m_Gc = m_Xcb.GenerateId(m_Connection);
    const std::uint32_t noExposures = 0;
    m_Xcb.CreateGc(m_Connection, m_Gc, m_Drawable, GraphicsExposures, &noExposures);
    return !m_Xcb.HasError(m_Connection);
}

std::optional<SharedWindow::Segment> SharedWindow::AttachSegment(std::size_t bytes)
{
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        return std::nullopt;
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return std::nullopt;
    }
    const std::uint32_t segment = m_Xcb.GenerateId(m_Connection);
    GenericReply* refused = m_Xcb.RequestCheck(m_Connection, m_Xcb.ShmAttachChecked(m_Connection, segment, id, 0));
    // Once both have it, the memory goes with the last of them.
    shmctl(id, IPC_RMID, nullptr);
    if (refused) {
        std::free(refused);
        shmdt(memory);
        return std::nullopt;
    }
    return Segment{.Id = segment, .Memory = memory};
}

bool SharedWindow::MakeSegment(QSize size)
{
    const auto segment = AttachSegment(static_cast<std::size_t>(size.width()) * size.height() * 4);
    if (!segment)
        return false;
    m_Memory = segment->Memory;
    m_Segment = segment->Id;
    m_SegmentSize = size;
    return true;
}

// The display takes a connection's requests in their order, so once it has painted the mark that follows a frame, it
// has read the frame's pixels, and that is seen in memory, with no answer to read from the connection. This holds
// where a processor lets no store be seen before the loads that come before it.
bool SharedWindow::MakeMark()
{
#if defined(__x86_64__) || defined(__i386__)
    GenericReply* error = nullptr;
    const std::unique_ptr<ShmVersionReply, decltype(&std::free)> version(
        m_Xcb.ShmQueryVersionReply(m_Connection, m_Xcb.ShmQueryVersion(m_Connection), &error), &std::free);
    std::free(error);
    if (!version || !version->SharedPixmaps || version->PixmapFormat != ZPixmap)
        return false;
    const auto segment = AttachSegment(4);
    if (!segment)
        return false;
    const std::uint32_t pixmap = m_Xcb.GenerateId(m_Connection);
    GenericReply* refused = m_Xcb.RequestCheck(
        m_Connection, m_Xcb.ShmCreatePixmapChecked(m_Connection, pixmap, m_Drawable, 1, 1, m_Depth, segment->Id, 0));
    if (refused) {
        std::free(refused);
        m_Xcb.ShmDetach(m_Connection, segment->Id);
        shmdt(segment->Memory);
        return false;
    }
    m_Mark = *segment;
    m_MarkPixmap = pixmap;
    m_MarkGc = m_Xcb.GenerateId(m_Connection);
    const std::uint32_t values[] = {1, 0};
    m_Xcb.CreateGc(m_Connection, m_MarkGc, pixmap, Foreground | GraphicsExposures, values);
    return true;
#else
    return false;
#endif
}

void SharedWindow::LetGoOfMark()
{
    if (!m_Mark.Memory)
        return;
    m_Xcb.FreeGc(m_Connection, m_MarkGc);
    m_Xcb.FreePixmap(m_Connection, m_MarkPixmap);
    m_Xcb.ShmDetach(m_Connection, m_Mark.Id);
    m_Xcb.Flush(m_Connection);
    shmdt(m_Mark.Memory);
    m_Mark = {};
}

bool SharedWindow::IsMarked() const
{
    return std::atomic_ref(*static_cast<std::uint32_t*>(m_Mark.Memory)).load(std::memory_order_acquire) != 0;
}

bool SharedWindow::MakePixels(QSize size, QImage::Format format)
{
    if (m_SegmentSize != size || !m_Memory) {
        LetGoOfPixels();
        if (!MakeSegment(size))
            return false;
    }
    m_Pixels = QImage(static_cast<uchar*>(m_Memory), size.width(), size.height(), size.width() * 4, format);
    return true;
}

void SharedWindow::LetGoOfPixels()
{
    if (!m_Memory)
        return;
    m_Pixels = QImage();
    m_Xcb.ShmDetach(m_Connection, m_Segment);
    m_Xcb.Flush(m_Connection);
    shmdt(m_Memory);
    m_Memory = nullptr;
    m_SegmentSize = {};
}

// The display has mostly read a frame long before the next one paints. Where it has not painted the mark yet, or
// cannot, it is asked, and it answers once it has taken every request before the question: the frame's pixels among
// them.
void SharedWindow::WaitUntilRead()
{
    if (!std::exchange(m_IsUnread, false) || (m_Mark.Memory && IsMarked()))
        return;
    void* answer = nullptr;
    GenericReply* error = nullptr;
    if (!m_Read || !m_Xcb.PollForReply(m_Connection, m_Read->Sequence, &answer, &error)) {
        if (!m_Read)
            m_Read = m_Xcb.GetInputFocus(m_Connection);
        answer = m_Xcb.WaitForReply(m_Connection, m_Read->Sequence, &error);
    }
    std::free(answer);
    std::free(error);
    m_Read.reset();
}

void SharedWindow::Send(const QRegion& region)
{
    const QRect inside = m_Pixels.rect();
    bool isSent = false;
    for (const QRect& rectangle : region) {
        const QRect part = rectangle & inside;
        if (part.isEmpty())
            continue;
        const auto x = static_cast<std::uint16_t>(part.x());
        const auto y = static_cast<std::uint16_t>(part.y());
        m_Xcb.ShmPutImage(m_Connection, m_Drawable, m_Gc, static_cast<std::uint16_t>(inside.width()),
            static_cast<std::uint16_t>(inside.height()), x, y, static_cast<std::uint16_t>(part.width()),
            static_cast<std::uint16_t>(part.height()), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
            m_Depth, ZPixmap, 0, m_Segment, 0);
        isSent = true;
    }
    if (isSent) {
        m_IsUnread = true;
        if (m_Mark.Memory) {
            std::atomic_ref(*static_cast<std::uint32_t*>(m_Mark.Memory)).store(0, std::memory_order_release);
            const Rectangle pixel{.X = 0, .Y = 0, .Width = 1, .Height = 1};
            m_Xcb.PolyFillRectangle(m_Connection, m_MarkPixmap, m_MarkGc, 1, &pixel);
        } else {
            m_Read = m_Xcb.GetInputFocus(m_Connection);
        }
    }
    m_Xcb.Flush(m_Connection);
}

bool SharedWindow::IsRefused()
{
    if (m_Xcb.HasError(m_Connection))
        return true;
    bool isRefused = false;
    // Requests without an answer are refused by an error among the events, which the connection has read with the
    // answers that came after them, or as it sent the frame: it looks at what has come in before it sends.
    while (GenericReply* event = m_Xcb.PollForQueuedEvent(m_Connection)) {
        isRefused = isRefused || event->ResponseType == 0;
        std::free(event);
    }
    return isRefused;
}

// Qt's loop draws the window from here on, whole at first: its own pixels missed the frames drawn here.
bool SharedWindow::GiveBack(QSGSoftwareRenderer& renderer)
{
    EngineLog::Warning("The display refused the window's shared pixels: Qt sends them from now on");
    m_IsGivenUp = true;
    renderer.setCurrentPaintDevice(nullptr);
    renderer.markDirty();
    WaitUntilRead();
    LetGoOfPixels();
    return false;
}

bool SharedWindow::TakeOver(QSGSoftwareRenderer& renderer, QSize size)
{
    // Qt's loop makes what the frames need as it draws the window first, its own pixels among them.
    auto& loop = static_cast<QSGSoftwareRenderLoop&>(*QQuickWindowPrivate::get(&m_Window)->windowManager);
    QBackingStore* store = loop.m_backingStores.value(&m_Window);
    QPaintDevice* device = store && store->handle() ? store->handle()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto& drawn = static_cast<const QImage&>(*device);
    if (drawn.size() != size
        || (drawn.format() != QImage::Format_RGB32 && drawn.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    if (!MakePixels(size, drawn.format())) {
        m_IsGivenUp = true;
        return false;
    }
    // Qt's loop has drawn every frame so far, and its renderer takes them as shown.
    std::memcpy(m_Pixels.bits(), drawn.constBits(), std::min(m_Pixels.sizeInBytes(), drawn.sizeInBytes()));
    m_SendsWhole = true;
    m_Window.installEventFilter(this);
    // Where Qt's loop draws a frame in between, as for a grab, it paints it whole onto its own pixels, which missed
    // those drawn here, and the next frame drawn here paints and sends its whole.
    connect(
        &m_Window, &QQuickWindow::beforeRendering, this,
        [this] {
            if (m_IsDrawing || m_Pixels.isNull() || std::exchange(m_IsBehind, true))
                return;
            if (QSGSoftwareRenderer* renderer = SoftwareRendererOf(m_Window))
                renderer->markDirty();
        },
        Qt::DirectConnection);
    return true;
}

bool SharedWindow::Draw()
{
    auto* window = QQuickWindowPrivate::get(&m_Window);
    QSGSoftwareRenderer* renderer = SoftwareRendererOf(m_Window);
    if (m_IsGivenUp || !renderer || !window->isRenderable() || m_Window.effectiveDevicePixelRatio() != 1
        || qstrcmp(window->windowManager->metaObject()->className(), "QSGSoftwareRenderLoop") != 0)
        return false;
    const QSize size = m_Window.size();
    if (!m_IsLinked) {
        // Connected beside the frames, which Qt's loop draws meanwhile.
        if (!m_Linking.valid()) {
            if (!m_Xcb.IsWhole || QGuiApplication::platformName() != QLatin1String("xcb")) {
                m_IsGivenUp = true;
                return false;
            }
            m_Drawable = static_cast<std::uint32_t>(m_Window.winId());
            m_Linking = std::async(std::launch::async, [this, size] {
                if (!Connect() || !MakeSegment(size))
                    return false;
                // Without a mark, the display is asked at each frame.
                MakeMark();
                return true;
            });
            return false;
        }
        if (m_Linking.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        m_IsLinked = m_Linking.get();
        m_IsGivenUp = !m_IsLinked;
        if (m_IsGivenUp)
            return false;
    }
    if (m_Pixels.isNull()) {
        if (!TakeOver(*renderer, size))
            return false;
    } else if (m_Pixels.size() != size) {
        WaitUntilRead();
        if (!MakePixels(size, m_Pixels.format()))
            return GiveBack(*renderer);
        renderer->markDirty();
        m_SendsWhole = true;
    } else if (std::exchange(m_IsBehind, false)) {
        renderer->markDirty();
        m_SendsWhole = true;
    }

    // As Qt's loop draws a window, but onto the shared pixels once the display has read them.
    m_IsDrawing = true;
    const ScopeGuard drawn([this] { m_IsDrawing = false; });
    Q_EMIT m_Window.beforeFrameBegin();
    window->flushFrameSynchronousEvents();
    window->polishItems();
    Q_EMIT m_Window.afterAnimating();
    window->syncSceneGraph();
    window->context->endSync();
    WaitUntilRead();
    renderer->setBackingStore(nullptr);
    renderer->setCurrentPaintDevice(&m_Pixels);
    window->renderSceneGraph(size);
    Send(std::exchange(m_SendsWhole, false) ? QRegion(m_Pixels.rect()) : renderer->flushRegion());
    if (IsRefused()) {
        GiveBack(*renderer);
        // Drawn, but not shown: Qt's loop sends its whole with the next frame.
        m_Window.requestUpdate();
        return true;
    }
    window->fireFrameSwapped();
    Q_EMIT m_Window.afterFrameEnd();
    return true;
}

std::unordered_map<const QQuickWindow*, std::unique_ptr<SharedWindow>>& SharedWindows()
{
    static std::unordered_map<const QQuickWindow*, std::unique_ptr<SharedWindow>> windows;
    return windows;
}

} // namespace

bool DrawOnSharedPixels(QQuickWindow& window)
{
    auto& windows = SharedWindows();
    auto found = windows.find(&window);
    if (found == windows.end()) {
        found = windows.emplace(&window, std::make_unique<SharedWindow>(window)).first;
        QObject::connect(&window, &QObject::destroyed, [&window] { SharedWindows().erase(&window); });
    }
    return found->second->Draw();
}

bool IsDrawnOnSharedPixels(const QQuickWindow& window)
{
    const auto found = SharedWindows().find(&window);
    return found != SharedWindows().end() && found->second->IsSharing();
}

void WaitUntilShown(const QQuickWindow& window)
{
    if (const auto found = SharedWindows().find(&window); found != SharedWindows().end())
        found->second->WaitUntilRead();
}

} // namespace Engine
