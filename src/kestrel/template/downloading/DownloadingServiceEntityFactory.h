/*
 * Keeps makers for downloaders, integrity checkers and version checkers, and runs the one that
 * fits a content type and an optional specific id. The Add methods are private here, so
 * registration goes through the interface; the Create methods look a maker up and call it with the
 * container. A missing maker gives a null pointer, not an exception.
 */
#pragma once

#include "kestrel/template/downloading/IDownloadingServiceEntityFactory.h"

#include <map>

namespace Kestrel::Template::Features::Downloading {

// Holds values by key, with a second map for values that belong to one specific id. A specific
// entry wins over the general one, and an id without an entry falls back to the general one.
template <class T>
class DownloadingServiceContainerWithSpecificIds {
public:
    void Add(const std::string& key, T value, const std::optional<std::string>& specificId)
    {
        // Adding under the same key and id again replaces the earlier value.
        if (specificId)
            m_ForSpecificId[ToSpecificKey(key, *specificId)] = std::move(value);
        else
            m_Container[key] = std::move(value);
    }

    /// An empty T when there is none.
    T Get(const std::string& key, const std::optional<std::string>& specificId) const
    {
        // With an entry for json alone, json with the id level1 looks up json_level1, finds
        // nothing and returns the json entry.
        if (specificId) {
            if (const auto found = m_ForSpecificId.find(ToSpecificKey(key, *specificId));
                found != m_ForSpecificId.end())
                return found->second;
        }
        const auto found = m_Container.find(key);
        return found == m_Container.end() ? T() : found->second;
    }

private:
    static std::string ToSpecificKey(const std::string& key, const std::string& specificId)
    {
        return key + "_" + specificId;
    }

    std::map<std::string, T> m_Container;
    std::map<std::string, T> m_ForSpecificId;
};

class DownloadingServiceEntityFactory final : public IDownloadingServiceEntityFactory {
public:
    explicit DownloadingServiceEntityFactory(Container& container) : m_Container(container) {}

    std::shared_ptr<IDownloadingServiceDownloader> CreateDownloader(
        const std::string& contentType, const SpecificId& specificId) override
    {
        return Run(m_Downloaders.Get(contentType, specificId));
    }
    std::shared_ptr<IDownloadingServiceIntegrityChecker> CreateIntegrityChecker(
        const std::string& contentType, const SpecificId& specificId) override
    {
        return Run(m_IntegrityCheckers.Get(contentType, specificId));
    }
    std::shared_ptr<IDownloadingServiceVersionChecker> CreateVersionChecker(
        const std::string& contentType, const SpecificId& specificId) override
    {
        return Run(m_VersionCheckers.Get(contentType, specificId));
    }

private:
    void AddDownloader(const std::string& contentType, const SpecificId& specificId,
        Maker<IDownloadingServiceDownloader> maker) override
    {
        m_Downloaders.Add(contentType, std::move(maker), specificId);
    }
    void AddIntegrityChecker(const std::string& contentType, const SpecificId& specificId,
        Maker<IDownloadingServiceIntegrityChecker> maker) override
    {
        m_IntegrityCheckers.Add(contentType, std::move(maker), specificId);
    }
    void AddVersionChecker(const std::string& contentType, const SpecificId& specificId,
        Maker<IDownloadingServiceVersionChecker> maker) override
    {
        m_VersionCheckers.Add(contentType, std::move(maker), specificId);
    }

    template <class Interface>
    std::shared_ptr<Interface> Run(const Maker<Interface>& maker)
    {
        // The maker runs on each call, so whether objects are shared is up to the maker.
        return maker ? maker(m_Container) : nullptr;
    }

    // Passed to each maker that runs; it is held by reference and must outlive the factory.
    Container& m_Container;
    DownloadingServiceContainerWithSpecificIds<Maker<IDownloadingServiceDownloader>> m_Downloaders;
    DownloadingServiceContainerWithSpecificIds<Maker<IDownloadingServiceIntegrityChecker>> m_IntegrityCheckers;
    DownloadingServiceContainerWithSpecificIds<Maker<IDownloadingServiceVersionChecker>> m_VersionCheckers;
};

} // namespace Kestrel::Template::Features::Downloading
