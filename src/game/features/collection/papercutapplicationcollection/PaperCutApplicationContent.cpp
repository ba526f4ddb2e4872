/*
 * Finds, downloads, measures, deletes and reads the content of pictures. A picture whose
 * description is among the game's resources is built in and has its remaining content in an asset
 * bundle. For the others a JSON description is fetched first, checked against the collection's
 * item and then used to list the SVG layers to fetch. Layers can therefore be found just while a
 * fitting description is stored. m_Transfers records how far a download has come, so that progress
 * can be told in both stages.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationContent.h"

#include "engine/core/Resources.h"
#include "engine/device/Files.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;
namespace Downloading = Kestrel::Template::Features::Downloading;
namespace ContentTypes = Downloading::DownloadingServiceConstants::ContentTypes;

namespace {

// The description takes the first tenth of the progress and the layers share the rest.
constexpr float DescriptionShare = 0.1f;

Downloading::DownloadingServiceScheme BundleOf(const std::string& key)
{
    return {key, ContentTypes::AssetBundle};
}

Logger Log()
{
    return LoggerCreator::ForChannel(FeatureName);
}

} // namespace

// The presence of the description in the resources decides it. The download, deletion and progress
// methods branch on this first.
bool PaperCutApplicationContent::IsBuiltIn(const std::string& resourcePath)
{
    return Resources::Exists(resourcePath + ".json");
}

std::optional<PaperCutApplicationItem> PaperCutApplicationContent::FindItem(const std::string& resourcePath) const
{
    // The list is a temporary copy, so moving an item out of it leaves the collection intact.
    for (auto& item : m_Collection.GetAllPaperApplications()) {
        if (item.ResourcePath == resourcePath)
            return std::move(item);
    }
    return std::nullopt;
}

// The file keeps the same relative path on the server and in the downloading folder. A path
// leading out of that folder raises ArgumentException, which Download() and Delete() catch.
PaperCutApplicationContent::Scheme PaperCutApplicationContent::DescriptionScheme(const std::string& resourcePath) const
{
    const std::string file = resourcePath + ".json";
    return {m_Address.AppendToServerAddress(file), Files::Inside(m_Address.DownloadingFolder(), file).string(), 0,
        ContentTypes::Json};
}

std::vector<PaperCutApplicationContent::Scheme> PaperCutApplicationContent::LayerSchemes(
    const PaperCutApplicationDescription& description) const
{
    std::vector<Scheme> schemes;
    for (const auto& zone : description.Zones) {
        for (const auto& piece : zone.Pieces) {
            const std::string file = piece.Layer + ".svg";
            Scheme scheme(m_Address.AppendToServerAddress(file),
                Files::Inside(m_Address.DownloadingFolder(), file).string(), 0, ContentTypes::Svg);
            // Pieces may share a layer. It is listed once, so that it is fetched once and weighs
            // once in the progress.
            if (std::ranges::find(schemes, scheme) == schemes.end())
                schemes.push_back(std::move(scheme));
        }
    }
    return schemes;
}

// Throws both when the file is missing and when its text doesn't fit the item; callers turn this
// into their own failure result.
PaperCutApplicationDescription PaperCutApplicationContent::ReadStored(
    const std::string& resourcePath, const PaperCutApplicationItem& item) const
{
    const auto text = Files::Read(DescriptionScheme(resourcePath).LocalPath);
    if (!text)
        throw Exception("No description at " + resourcePath);
    return PaperCutApplicationPictures::Parse(*text, item);
}

// The path is taken by value because the coroutine may resume after the caller's string is gone.
Task<bool> PaperCutApplicationContent::IsDownloaded(std::string resourcePath)
{
    if (IsBuiltIn(resourcePath))
        co_return co_await m_Downloads.IsDownloaded(BundleOf(resourcePath));
    const auto item = FindItem(resourcePath);
    if (!item)
        co_return false;
    std::vector<Scheme> layers;
    // Without a readable description the layers are unknown, so the picture counts as not
    // downloaded.
    try {
        layers = LayerSchemes(ReadStored(resourcePath, *item));
    } catch (const std::exception&) {
        co_return false;
    }
    for (Scheme& layer : layers) {
        if (!co_await m_Downloads.IsDownloaded(std::move(layer)))
            co_return false;
    }
    co_return true;
}

Task<bool> PaperCutApplicationContent::Download(std::string resourcePath)
{
    if (IsBuiltIn(resourcePath))
        co_return (co_await m_Downloads.Download(BundleOf(resourcePath))).Succeeded();
    const auto item = FindItem(resourcePath);
    if (!item) {
        Log().Error("No picture has the content {0}", resourcePath);
        co_return false;
    }
    std::optional<Scheme> description;
    try {
        description = DescriptionScheme(resourcePath);
    } catch (const ArgumentException& error) {
        Log().Error("Can't load the picture {0}: {1}", item->Name, error.what());
        co_return false;
    }
    // Starts the record over before the first wait. GetDownloadProgress() then reports on the
    // description and not on the layers of an earlier download.
    m_Transfers[resourcePath] = {};
    if (!(co_await m_Downloads.Download(*description)).Succeeded())
        co_return false;

    std::vector<Scheme> layers;
    // The failure is carried out of the handler in a flag, because co_await isn't allowed inside a
    // catch block and the deletion below needs it.
    bool fits = true;
    try {
        layers = LayerSchemes(ReadStored(resourcePath, *item));
    } catch (const std::exception& error) {
        Log().Error("Can't load the picture {0}: {1}", item->Name, error.what());
        fits = false;
    }
    if (!fits) {
        // Removed, so that the next try fetches it anew.
        co_await m_Downloads.Delete({*description});
        co_return false;
    }
    // The layers are copied into the record before the next line moves them away. From here on
    // progress is counted by layers.
    m_Transfers[resourcePath] = {.HasDescription = true, .Layers = layers};
    co_return (co_await m_Downloads.Download(std::move(layers))).Succeeded();
}

Task<float> PaperCutApplicationContent::GetDownloadProgress(std::string resourcePath)
{
    if (IsBuiltIn(resourcePath))
        co_return co_await m_Downloads.GetDownloadProgress(BundleOf(resourcePath));
    const auto transfer = m_Transfers.find(resourcePath);
    // No download was recorded for this picture, so the stored files decide between 0 and 1.
    if (transfer == m_Transfers.end())
        co_return co_await IsDownloaded(resourcePath) ? 1.f : 0.f;
    if (!transfer->second.HasDescription) {
        const Scheme description = DescriptionScheme(resourcePath);
        // A description that is half loaded gives 0.05 in all.
        co_return DescriptionShare* co_await m_Downloads.GetDownloadProgress(description);
    }
    // Copied, since a Download() or Delete() running during the waits below may change m_Transfers
    // and leave the iterator dangling.
    const auto layers = transfer->second.Layers;
    float done = 0;
    for (const Scheme& layer : layers)
        done += co_await m_Downloads.GetDownloadProgress(layer);
    // With four layers, two done, one half done and one not begun, the sum is 2.5 and the result
    // 0.1 + 0.9 * 0.625 = 0.6625. A description without layers counts as complete, which also
    // avoids a division by zero.
    co_return DescriptionShare
        + (1 - DescriptionShare) * (layers.empty() ? 1.f : done / static_cast<float>(layers.size()));
}

Task<> PaperCutApplicationContent::Delete(std::string resourcePath)
{
    if (IsBuiltIn(resourcePath)) {
        co_await m_Downloads.Delete({BundleOf(resourcePath)});
        co_return;
    }
    // With the record gone, progress is judged by the stored files again.
    m_Transfers.erase(resourcePath);
    Downloading::DownloadingServiceSchemes schemes;
    // The layers have to be listed while the description is still stored, as it alone names them.
    // Its own file joins the list afterwards, and everything goes in one call.
    if (const auto item = FindItem(resourcePath)) {
        try {
            schemes = LayerSchemes(ReadStored(resourcePath, *item));
        } catch (const std::exception&) {
            // Without a description that fits, there are no layers of it to find.
        }
    }
    try {
        schemes.push_back(DescriptionScheme(resourcePath));
    } catch (const ArgumentException&) {
        // Content outside the folder was never stored.
    }
    co_await m_Downloads.Delete(std::move(schemes));
}

std::optional<PaperCutApplicationDescription> PaperCutApplicationContent::ReadDescription(
    const std::string& name, const std::string& key) const
{
    // The key gives the place of the content, while the name picks the item that the description
    // is checked against.
    const std::string resourcePath = PaperCutApplicationPictures::SplitKey(key).first;
    for (const auto& item : m_Collection.GetAllPaperApplications()) {
        if (item.Name != name)
            continue;
        try {
            // The description in the resources goes first, and its layer names are returned as
            // parsed.
            if (const auto builtIn = Resources::ReadText(resourcePath + ".json"))
                return PaperCutApplicationPictures::Parse(*builtIn, item);
            auto description = ReadStored(resourcePath, item);
            // Layers of a downloaded picture are turned from names into paths of local files:
            // "a/b" becomes a/b.svg inside the downloading folder. A caller thus gets paths here
            // but plain names for a built-in picture.
            for (auto& zone : description.Zones) {
                for (auto& piece : zone.Pieces)
                    piece.Layer = Files::Inside(m_Address.DownloadingFolder(), piece.Layer + ".svg").string();
            }
            return description;
        } catch (const std::exception& error) {
            // A picture that can't be read ends the search with an empty result; the error is
            // logged and not thrown on.
            Log().Error("Can't load the picture {0}: {1}", name, error.what());
            return std::nullopt;
        }
    }
    Log().Error("Can't load the picture {0}: it is not in the collection", name);
    return std::nullopt;
}

} // namespace Features::PaperCutApplicationCollection
