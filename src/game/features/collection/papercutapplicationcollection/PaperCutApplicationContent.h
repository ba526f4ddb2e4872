#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationPictureDescription.h"
#include "kestrel/template/downloading/IDownloadingService.h"

#include <map>

namespace Features::PaperCutApplicationCollection {

/// The content of a picture, by its `ResourcePath`. A picture that ships with the game is a built-in bundle; any other
/// comes from the content server into the persistent folder: its description, whole and checked against its settings,
/// and then the SVG layers that it names, each whole.
class PaperCutApplicationContent final : public Owner {
public:
    PaperCutApplicationContent(Kestrel::Template::Features::Downloading::IDownloadingService& downloads,
        Kestrel::Template::Features::Downloading::IDownloadingServiceServerAddress& address,
        IPaperCutApplicationCollectionService& collection)
        : m_Downloads(downloads), m_Address(address), m_Collection(collection)
    {
    }

    Task<bool> IsDownloaded(std::string resourcePath);
    Task<bool> Download(std::string resourcePath);
    /// From 0 to 1: the description is the first tenth, its layers the rest.
    Task<float> GetDownloadProgress(std::string resourcePath);
    Task<> Delete(std::string resourcePath);

    /// The description of the picture `name` at its key or one of its preview keys, with its layers where they are
    /// kept. None, and an error logged, when it is missing or does not fit the picture's settings.
    std::optional<PaperCutApplicationDescription> ReadDescription(
        const std::string& name, const std::string& key) const;

private:
    using Scheme = Kestrel::Template::Features::Downloading::DownloadingServiceScheme;

    struct Transfer {
        bool HasDescription = false;
        std::vector<Scheme> Layers;
    };

    static bool IsBuiltIn(const std::string& resourcePath);
    std::optional<PaperCutApplicationItem> FindItem(const std::string& resourcePath) const;
    Scheme DescriptionScheme(const std::string& resourcePath) const;
    std::vector<Scheme> LayerSchemes(const PaperCutApplicationDescription& description) const;
    /// The stored description; throws when it is missing or does not fit.
    PaperCutApplicationDescription ReadStored(
        const std::string& resourcePath, const PaperCutApplicationItem& item) const;

    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloads;
    Kestrel::Template::Features::Downloading::IDownloadingServiceServerAddress& m_Address;
    IPaperCutApplicationCollectionService& m_Collection;
    std::map<std::string, Transfer> m_Transfers;
};

} // namespace Features::PaperCutApplicationCollection
