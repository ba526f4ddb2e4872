#include "engine/scene/pictures/RasterFiles.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/device/DataFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <string>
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

std::atomic<long long> WrittenSoFar{0};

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

/// What the folder holds, as far as this run knows. It is listed once, as the run writes its first raster, on a thread
/// of Qt's pool: a returning player's start writes its first files while the window's thread makes the lobby, and a
/// folder of some 250 files takes two looks at each. Meanwhile what is written is counted here.
struct FolderBytes {
    std::optional<std::uintmax_t> Known;
    std::optional<std::future<std::uintmax_t>> Listed;
    std::uintmax_t WrittenMeanwhile = 0;
};

// What may be written before the listing is waited for: a folder that is full from the last run grows by no more.
constexpr std::uintmax_t MaxWrittenUnlisted = MaxFolderBytes / 4;

/// Lists the folder only when what was written may have filled it.
void Count(std::uintmax_t written)
{
    auto& bytes = Static<FolderBytes>();
    if (!bytes.Known) {
        bytes.WrittenMeanwhile += written;
        if (!bytes.Listed) {
            auto listing =
                std::make_shared<std::packaged_task<std::uintmax_t()>>([folder = Folder()] { return Trim(folder); });
            bytes.Listed = listing->get_future();
            QThreadPool::globalInstance()->start([listing] { (*listing)(); });
            return;
        }
        if (bytes.Listed->wait_for(std::chrono::seconds(0)) != std::future_status::ready
            && bytes.WrittenMeanwhile < MaxWrittenUnlisted)
            return;
        // A file written while the folder was listed may be counted twice, which trims a little early at worst.
        bytes.Known = bytes.Listed->get() + bytes.WrittenMeanwhile;
        bytes.Listed.reset();
    } else {
        *bytes.Known += written;
    }
    if (*bytes.Known > static_cast<std::uintmax_t>(MaxFolderBytes))
        bytes.Known = Trim(Folder());
}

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

long long Written()
{
    return WrittenSoFar.load(std::memory_order_relaxed);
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
    const fs::path path = PathOf(places.Folder, identity);
    if (QImage kept = ReadFile(path, identity, stamp, false); !kept.isNull())
        return kept;
    return ReadFile(places.Shipped / path.filename(), identity, stamp, true);
}

void Write(const Places& places, const QString& identity, const QByteArray& stamp, const QImage& image)
{
    if (image.isNull() || stamp.isEmpty() || image.sizeInBytes() > MaxFileBytes)
        return;
    const QImage pixels = image.format() == PixelFormat ? image : image.convertToFormat(PixelFormat);
    const QByteArray name = identity.toUtf8();
    if (name.size() > MaxNameBytes || stamp.size() > MaxNameBytes)
        return;

    std::error_code error;
    fs::create_directories(places.Folder, error);
    if (error)
        return;
    Header header{};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    header.Width = static_cast<quint32>(pixels.width());
    header.Height = static_cast<quint32>(pixels.height());
    header.Checksum = Checksum(pixels.constBits(), pixels.sizeInBytes());
    header.IdentityBytes = static_cast<quint32>(name.size());
    header.StampBytes = static_cast<quint32>(stamp.size());

    // A run that ends halfway leaves no file under the raster's name, and one that the system lost in a crash is
    // found short or damaged when it is read: a cache needs no waiting for the disk.
    // Two threads may write the same raster at once, each to a file of its own.
    static std::atomic<unsigned> writes{0};
    const fs::path path = PathOf(places.Folder, identity);
    const fs::path written = path.string() + "." + std::to_string(QCoreApplication::applicationPid()) + "."
        + std::to_string(++writes) + ".part";
    QFile file(QString::fromStdString(written.string()));
    if (!file.open(QIODevice::WriteOnly))
        return;
    const qint64 bytes = static_cast<qint64>(sizeof header) + name.size() + stamp.size() + pixels.sizeInBytes();
    const bool isWhole = file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header
        && file.write(name) == name.size() && file.write(stamp) == stamp.size()
        && file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) == pixels.sizeInBytes();
    file.close();
    if (isWhole && file.error() == QFileDevice::NoError)
        fs::rename(written, path, error);
    if (!isWhole || error) {
        Forget(written);
        return;
    }
    WrittenSoFar.fetch_add(1, std::memory_order_relaxed);
    // What the folder holds is counted on the game's thread.
    if (auto* application = QCoreApplication::instance();
        !application || QThread::currentThread() == application->thread())
        Count(static_cast<std::uintmax_t>(bytes));
    else
        QMetaObject::invokeMethod(
            application, [bytes] { Count(static_cast<std::uintmax_t>(bytes)); }, Qt::QueuedConnection);
}

} // namespace Engine::RasterFiles
