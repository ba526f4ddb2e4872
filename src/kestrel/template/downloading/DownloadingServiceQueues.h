#pragma once

#include "kestrel/template/downloading/DownloadingServiceScheme.h"

#include <list>
#include <unordered_map>

namespace Kestrel::Template::Features::Downloading::Internal {

/// Smallest priority first, and first in, first out among equals. Holds a scheme at most once.
class DownloadingServiceQueueWithPriority {
public:
    /// A scheme that is already queued moves only if its priority changed.
    void Add(const DownloadingServiceScheme& scheme);
    std::optional<DownloadingServiceScheme> GetNext();
    void Remove(const DownloadingServiceScheme& scheme);
    bool Has(const DownloadingServiceScheme& scheme) const { return m_Refs.contains(scheme); }

private:
    std::list<DownloadingServiceScheme> m_Queue;
    std::unordered_map<DownloadingServiceScheme, std::list<DownloadingServiceScheme>::iterator> m_Refs;
};

/// The results that one request waits for.
class DownloadingServiceGroup {
public:
    explicit DownloadingServiceGroup(const DownloadingServiceSchemes& schemes);

    bool Finished() const { return m_GroupResultCode != DownloadingServiceDownloadResultCode::Unknown; }
    bool IsWaitingFor(const DownloadingServiceScheme& scheme) const;
    /// Ignores a scheme that is not in the group.
    void SetSchemeResult(const DownloadingServiceScheme& scheme, DownloadingServiceDownloadResultCode code);
    /// Nothing until the group is finished.
    std::optional<DownloadingServiceDownloadResult> GenerateResultObject() const;

private:
    OrderedMap<DownloadingServiceScheme, DownloadingServiceDownloadResultCode> m_SchemesWithResult;
    DownloadingServiceDownloadResultCode m_GroupResultCode;
};

} // namespace Kestrel::Template::Features::Downloading::Internal
