/*
 * Keeps avatar pictures as PNG files, one per network and user, with a memory cache of decoded
 * ones in front. Adding writes the file and drops the cached picture, so the next read decodes the
 * new file and fills the cache again. The methods turn network and user id into a path through
 * BuildPath, which refuses names that could lead out of their folder. Failures end in the log and
 * an empty result rather than an exception.
 */
#include "kestrel/platform/socialauthentication/SocialAuthenticationAvatarsSystem.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

#include <QBuffer>
#include <QImage>

namespace Kestrel::Platform::SocialAuthentication {
namespace {

// Both names become one path component each, so separators and the two dot names are refused. The
// explicit length 3 is needed to include the zero character, at which a plain literal would end.
bool IsSafeName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Gives the log a path relative to the data directory, so the device's own folders don't appear in
// it.
std::string Shown(const std::filesystem::path& path)
{
    return path.lexically_relative(DataFolder::Persistent()).generic_string();
}

} // namespace

std::optional<AvatarTexture> AvatarPictures::Decode(std::string_view png)
{
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size())) || image.isNull())
        return std::nullopt;
    // Whatever the file's pixel format, each pixel is one 32-bit value from here on, which the row
    // copy relies on.
    image = image.convertToFormat(QImage::Format_ARGB32);
    AvatarTexture texture{.Width = image.width(), .Height = image.height(), .Pixels = {}, .Source = {}};
    // Widened before the multiplication, so that the product isn't computed in int.
    texture.Pixels.resize(static_cast<std::size_t>(texture.Width) * texture.Height);
    for (int y = 0; y < texture.Height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // Row y starts at y times the width: in a picture 64 wide, row 2 begins at pixel 128.
        std::copy(line, line + texture.Width, texture.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * texture.Width);
    }
    return texture;
}

std::string AvatarPictures::Encode(const AvatarTexture& texture)
{
    // The image below uses the pixel memory directly and can't check its length, so a vector that
    // is too short would be read past its end.
    if (texture.Width <= 0 || texture.Height <= 0
        || texture.Pixels.size() != static_cast<std::size_t>(texture.Width) * texture.Height)
        throw ArgumentException("The texture has no pixels");
    // Copies nothing, so the texture must live until the save is done. A row is its width times 4
    // bytes.
    const QImage image(reinterpret_cast<const uchar*>(texture.Pixels.data()), texture.Width, texture.Height,
        texture.Width * 4, QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw IOException("The texture can't be encoded as PNG");
    return bytes.toStdString();
}

// Creates the network's folder as a side effect, even for a lookup. An error there is ignored and
// shows up when the file is used; nothing is returned for refused names, which the callers report.
std::optional<std::filesystem::path> SocialAuthenticationAvatarsSystem::BuildPath(
    const std::string& network, const std::string& networkUserId) const
{
    if (!IsSafeName(network) || !IsSafeName(networkUserId))
        return std::nullopt;
    const auto folder = DataFolder::Persistent() / DefaultAvatarFolder / network;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / (networkUserId + ".png");
}

void SocialAuthenticationAvatarsSystem::AddTexture(
    const std::string& network, const std::string& networkUserId, const AvatarTexture& texture)
{
    const auto path = BuildPath(network, networkUserId);
    if (!path) {
        m_Logger.Error(
            "AddTexture: Invalid texture path for network [" + network + "] and networkUserId [" + networkUserId + "]");
        return;
    }
    // Dropped before the write, so an old picture is not served from memory after a new one was
    // added.
    m_AvatarsCache.erase(Key(network, networkUserId));
    // Encode throws for a texture without matching pixels, and the interface promises that nothing
    // gets out.
    try {
        Files::Write(*path, AvatarPictures::Encode(texture));
    } catch (const std::exception& error) {
        m_Logger.Error(
            error, "Exception while adding texture to path [" + Shown(*path) + "]. Exception: " + error.what());
    }
}

bool SocialAuthenticationAvatarsSystem::HasTexture(const std::string& network, const std::string& networkUserId)
{
    if (m_AvatarsCache.contains(Key(network, networkUserId)))
        return true;
    // Refused names give a plain false here, with no error in the log.
    const auto path =
        IsSafeName(network) && IsSafeName(networkUserId) ? BuildPath(network, networkUserId) : std::nullopt;
    std::error_code ignored;
    // Looks only for the file, so a damaged one counts as present although GetTexture returns null
    // for it.
    return path && std::filesystem::is_regular_file(*path, ignored);
}

AvatarTexturePtr SocialAuthenticationAvatarsSystem::GetTexture(
    const std::string& network, const std::string& networkUserId)
{
    if (const auto cached = m_AvatarsCache.find(Key(network, networkUserId)); cached != m_AvatarsCache.end())
        return cached->second;
    const auto path = BuildPath(network, networkUserId);
    if (!path) {
        m_Logger.Error(
            "GetTexture: Invalid texture path for network [" + network + "] and networkUserId [" + networkUserId + "]");
        return nullptr;
    }
    std::error_code ignored;
    // A picture that was never stored is an ordinary case and isn't logged.
    if (!std::filesystem::exists(*path, ignored))
        return nullptr;
    const auto bytes = Files::Read(*path);
    auto texture = bytes ? AvatarPictures::Decode(*bytes) : std::nullopt;
    if (!texture) {
        // The decoder's refusal counts as an error: a picture that it could not read is no picture.
        m_Logger.Warning("Exception while loading texture from path [" + Shown(*path)
            + "]. Exception: " + (bytes ? "the file is not a picture" : "the file can't be read"));
        return nullptr;
    }
    // Set now, because the shared picture is const from the next step on.
    texture->Source = *path;
    auto shared = std::make_shared<const AvatarTexture>(*std::move(texture));
    // Only successes are cached; a file that failed to load is tried again at the next call.
    m_AvatarsCache[Key(network, networkUserId)] = shared;
    return shared;
}

void SocialAuthenticationAvatarsSystem::RemoveTexture(const std::string& network, const std::string& networkUserId)
{
    // Happens even if the file can't be deleted. Callers who still hold the shared pointer keep
    // their picture.
    m_AvatarsCache.erase(Key(network, networkUserId));
    const auto path = BuildPath(network, networkUserId);
    if (!path) {
        m_Logger.Error("RemoveTexture: Invalid texture path for network [" + network + "] and networkUserId ["
            + networkUserId + "]");
        return;
    }
    std::error_code error;
    // A missing file is no error, so removing twice is quiet; only an existing file that stays is
    // reported.
    if (std::filesystem::exists(*path, error) && !std::filesystem::remove(*path, error)) {
        m_Logger.Error("RemoveTexture: can't delete texture for network [" + network + "] and networkUserId ["
            + networkUserId + "] at path [" + Shown(*path) + "]");
    }
}

} // namespace Kestrel::Platform::SocialAuthentication
