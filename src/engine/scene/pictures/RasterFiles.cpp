#include "engine/scene/pictures/RasterFiles.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/device/DataFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine::RasterFiles {

namespace {

namespace fs = std::filesystem;

// A new layout of the file, or a change to how pictures are drawn, takes a new one.
constexpr char Magic[8] = {'W', 'F', 'R', 'A', 'S', 'T', '0', '2'};
constexpr auto PixelFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int MaxSide = 8192;
constexpr quint32 MaxNameBytes = 4096;

struct Header {
    char Magic[8];
    quint32 Width;
    quint32 Height;
    quint64 Checksum;
    quint32 IdentityBytes;
    quint32 StampBytes;
};

// Enough to tell a damaged or cut file from a whole one: over eight lanes of words, their sums and the sums of those,
// which the compiler keeps in vector registers (about a tenth of an instruction a byte; a start reads some 10 MB).
quint64 Checksum(const uchar* data, qsizetype size)
{
    constexpr std::size_t Lanes = 8;
    constexpr auto Stride = static_cast<qsizetype>(Lanes * sizeof(quint64));
    std::array<quint64, Lanes> sums{};
    std::array<quint64, Lanes> sumsOfSums{};
    qsizetype at = 0;
    for (; at + Stride <= size; at += Stride) {
        std::array<quint64, Lanes> words;
        std::memcpy(words.data(), data + at, Stride);
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            sums[lane] += words[lane];
            sumsOfSums[lane] += sums[lane];
        }
    }
    constexpr quint64 Prime = 0x9e3779b97f4a7c15ULL;
    quint64 hash = static_cast<quint64>(size);
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        hash = (hash ^ sums[lane]) * Prime;
        hash = (hash ^ sumsOfSums[lane]) * Prime;
    }
    for (; at < size; ++at)
        hash = (hash ^ data[at]) * Prime;
    return hash ^ (hash >> 29);
}

fs::path PathOf(const fs::path& folder, const QString& identity)
{
    const QByteArray name = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return folder / (name.toStdString() + ".raster");
}

void Forget(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Oldest first, until the folder fits.
std::uintmax_t Trim(const fs::path& folder)
{
    struct Kept {
        fs::path Path;
        fs::file_time_type Time;
        std::uintmax_t Bytes;
    };
    std::error_code error;
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code unreadable;
        const auto bytes = entry.file_size(unreadable);
        const auto time = entry.last_write_time(unreadable);
        if (unreadable)
            continue;
        files.push_back({entry.path(), time, bytes});
        total += bytes;
    }
    if (total <= static_cast<std::uintmax_t>(MaxFolderBytes))
        return total;
    std::ranges::sort(files, {}, &Kept::Time);
    for (const Kept& file : files) {
        if (total <= static_cast<std::uintmax_t>(MaxFolderBytes))
            break;
        Forget(file.Path);
        total -= file.Bytes;
    }
    return total;
}

/// Into a file of its own, renamed to the raster's name once whole; the bytes written, or none.
std::uintmax_t WriteNow(const Places& places, const QString& identity, const QByteArray& stamp, const QImage& image)
{
    const QImage pixels = image.format() == PixelFormat ? image : image.convertToFormat(PixelFormat);
    const QByteArray name = identity.toUtf8();
    std::error_code error;
    fs::create_directories(places.Folder, error);
    if (error)
        return 0;
    Header header{};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    header.Width = static_cast<quint32>(pixels.width());
    header.Height = static_cast<quint32>(pixels.height());
    header.Checksum = Checksum(pixels.constBits(), pixels.sizeInBytes());
    header.IdentityBytes = static_cast<quint32>(name.size());
    header.StampBytes = static_cast<quint32>(stamp.size());

    // A run that ends halfway leaves no file under the raster's name, and one that the system lost in a crash is
    // found short or damaged when it is read: a cache needs no waiting for the disk. Another process may be writing
    // the same raster, each to a file of its own.
    static std::atomic<unsigned> writes{0};
    const fs::path path = PathOf(places.Folder, identity);
    const fs::path written = path.string() + "." + std::to_string(QCoreApplication::applicationPid()) + "."
        + std::to_string(++writes) + ".part";
    QFile file(QString::fromStdString(written.string()));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    const qint64 bytes = static_cast<qint64>(sizeof header) + name.size() + stamp.size() + pixels.sizeInBytes();
    const bool isWhole = file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header
        && file.write(name) == name.size() && file.write(stamp) == stamp.size()
        && file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) == pixels.sizeInBytes();
    file.close();
    if (isWhole && file.error() == QFileDevice::NoError)
        fs::rename(written, path, error);
    if (!isWhole || error) {
        Forget(written);
        return 0;
    }
    return static_cast<std::uintmax_t>(bytes);
}

/// Rasters on their way to the disk, written on a thread of their own: the thread that made one, the window's or one
/// beside the frames, hands it over and goes on, where it opened, wrote and renamed the file itself, and listed the
/// folder at a run's first write. What waits is read from here meanwhile.
class Writer {
public:
    static Writer& Get()
    {
        // Never destroyed: its thread may be on its way as the process ends.
        static auto* writer = new Writer;
        return *writer;
    }

    void Add(Places places, QString identity, QByteArray stamp, QImage image)
    {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Queue.push_back({std::move(places), std::move(identity), std::move(stamp), std::move(image)});
            if (!m_Thread.joinable())
                m_Thread = std::thread([this] { Serve(); });
        }
        m_Woken.notify_one();
    }

    /// The last raster that waits under that name for that folder; a null image for one of another stamp.
    std::optional<QImage> Find(const fs::path& folder, const QString& identity, const QByteArray& stamp)
    {
        const std::scoped_lock lock(m_Mutex);
        for (auto pending = m_Queue.rbegin(); pending != m_Queue.rend(); ++pending) {
            if (pending->Identity == identity && pending->Where.Folder == folder)
                return pending->Stamp == stamp ? pending->Image : QImage();
        }
        return std::nullopt;
    }

    void WaitForAll()
    {
        std::unique_lock lock(m_Mutex);
        m_Emptied.wait(lock, [this] { return m_Queue.empty(); });
    }

private:
    struct Pending {
        Places Where;
        QString Identity;
        QByteArray Stamp;
        QImage Image;
    };

    [[noreturn]] void Serve()
    {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Woken.wait(lock, [this] { return !m_Queue.empty(); });
            // Only this thread takes from the queue: the first stays where it is, and is found, while it is written.
            const Pending& first = m_Queue.front();
            lock.unlock();
            if (const std::uintmax_t written = WriteNow(first.Where, first.Identity, first.Stamp, first.Image))
                Count(first.Where.Folder, written);
            lock.lock();
            m_Queue.pop_front();
            if (m_Queue.empty())
                m_Emptied.notify_all();
        }
    }

    /// What a folder holds, as far as this process knows: listed at its first write, then counted, and listed again
    /// only when what was written may have filled it.
    void Count(const fs::path& folder, std::uintmax_t written)
    {
        auto known = m_FolderBytes.find(folder);
        if (known == m_FolderBytes.end())
            known = m_FolderBytes.emplace(folder, Trim(folder)).first;
        else
            known->second += written;
        if (known->second > static_cast<std::uintmax_t>(MaxFolderBytes))
            known->second = Trim(folder);
    }

    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    std::condition_variable m_Emptied;
    std::deque<Pending> m_Queue;
    std::thread m_Thread;
    std::map<fs::path, std::uintmax_t> m_FolderBytes; // only the writer's thread's
};

/// A run ends once what it wrote is on the disk, as for a copy of the folder made after it.
struct WrittenBeforeTheEnd {
    ~WrittenBeforeTheEnd() { Writer::Get().WaitForAll(); }
};

} // namespace

fs::path Folder()
{
    return DataFolder::Cache() / "pictures";
}

fs::path ShippedFolder()
{
    const fs::path& resources = Resources::Root();
    return resources.parent_path() / (resources.filename().string() + ".rasters");
}

QByteArray StampOf(const QString& path)
{
    std::error_code error;
    const fs::path file = path.toStdString();
    const auto bytes = fs::file_size(file, error);
    const auto time = fs::last_write_time(file, error);
    if (error)
        return {};
    return QByteArray::number(static_cast<qulonglong>(bytes)) + ' '
        + QByteArray::number(static_cast<qlonglong>(time.time_since_epoch().count())) + ' ' + qVersion();
}

namespace {

/// `isShipped`: a file of the build's, which is left as it is whatever it holds.
QImage ReadFile(const fs::path& path, const QString& identity, const QByteArray& stamp, bool isShipped)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};

    const QByteArray name = identity.toUtf8();
    Header header{};
    const auto checksOut = [&] {
        if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header
            || std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.Width == 0 || header.Height == 0
            || header.Width > MaxSide || header.Height > MaxSide || header.IdentityBytes > MaxNameBytes
            || header.StampBytes > MaxNameBytes)
            return false;
        return file.read(header.IdentityBytes) == name && file.read(header.StampBytes) == stamp;
    };
    if (!checksOut()) {
        file.close();
        if (!isShipped)
            Forget(path);
        return {};
    }

    QImage image(static_cast<int>(header.Width), static_cast<int>(header.Height), PixelFormat);
    if (image.isNull())
        return {};
    const qsizetype bytes = image.sizeInBytes();
    const bool isWhole = file.size() == file.pos() + bytes
        && file.read(reinterpret_cast<char*>(image.bits()), bytes) == bytes
        && Checksum(image.constBits(), bytes) == header.Checksum;
    file.close();
    if (!isWhole) {
        if (!isShipped)
            Forget(path);
        return {};
    }
    if (!isShipped) {
        // The least recently used go first when the folder is full.
        std::error_code ignored;
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    }
    return image;
}

} // namespace

Places PlacesNow()
{
    if (auto* application = QCoreApplication::instance();
        Runtime::Exists() && application && QThread::currentThread() == application->thread())
        Static<WrittenBeforeTheEnd>();
    return {Folder(), ShippedFolder()};
}

QImage Read(const QString& identity, const QByteArray& stamp)
{
    return Read(PlacesNow(), identity, stamp);
}

void Write(const QString& identity, const QByteArray& stamp, const QImage& image)
{
    Write(PlacesNow(), identity, stamp, image);
}

QImage Read(const Places& places, const QString& identity, const QByteArray& stamp)
{
    if (std::optional<QImage> waiting = Writer::Get().Find(places.Folder, identity, stamp))
        return *waiting;
    const fs::path path = PathOf(places.Folder, identity);
    if (QImage kept = ReadFile(path, identity, stamp, false); !kept.isNull())
        return kept;
    return ReadFile(places.Shipped / path.filename(), identity, stamp, true);
}

void Write(const Places& places, const QString& identity, const QByteArray& stamp, const QImage& image)
{
    if (image.isNull() || stamp.isEmpty() || image.sizeInBytes() > MaxFileBytes || stamp.size() > MaxNameBytes
        || identity.toUtf8().size() > MaxNameBytes)
        return;
    Writer::Get().Add(places, identity, stamp, image);
}

void WaitForWrites()
{
    Writer::Get().WaitForAll();
}

} // namespace Engine::RasterFiles
