/*
 * Keeps track of what waits to be downloaded and of what a request still waits for. The queue
 * pairs a sorted list with a map from scheme to list position, and the two must change together;
 * std::list keeps the stored positions valid while other elements come and go. The group folds the
 * codes of its schemes into one.
 */
#include "kestrel/template/downloading/DownloadingServiceQueues.h"

namespace Kestrel::Template::Features::Downloading::Internal {

using enum DownloadingServiceDownloadResultCode;

void DownloadingServiceQueueWithPriority::Add(const DownloadingServiceScheme& scheme)
{
    if (Has(scheme) && m_Refs.at(scheme)->Priority == scheme.Priority)
        return;
    Remove(scheme);
    // The place after the last equal priority: adding a 5 to 0, 5, 9 puts it between 5 and 9.
    const auto behindItsEquals =
        std::ranges::upper_bound(m_Queue, scheme.Priority, {}, &DownloadingServiceScheme::Priority);
    m_Refs.emplace(scheme, m_Queue.insert(behindItsEquals, scheme));
}

std::optional<DownloadingServiceScheme> DownloadingServiceQueueWithPriority::GetNext()
{
    if (m_Queue.empty())
        return std::nullopt;
    // A copy, since Remove erases the element from the list.
    auto next = m_Queue.front();
    Remove(next);
    return next;
}

void DownloadingServiceQueueWithPriority::Remove(const DownloadingServiceScheme& scheme)
{
    if (const auto entry = m_Refs.extract(scheme))
        m_Queue.erase(entry.mapped());
}

// An empty group is finished from the start, as no result will ever arrive for it.
DownloadingServiceGroup::DownloadingServiceGroup(const DownloadingServiceSchemes& schemes)
    : m_GroupResultCode(schemes.empty() ? Success : Unknown)
{
    for (const auto& scheme : schemes)
        m_SchemesWithResult.try_emplace(scheme, Unknown);
}

bool DownloadingServiceGroup::IsWaitingFor(const DownloadingServiceScheme& scheme) const
{
    return m_SchemesWithResult.GetOr(scheme, Success) == Unknown;
}

void DownloadingServiceGroup::SetSchemeResult(
    const DownloadingServiceScheme& scheme, DownloadingServiceDownloadResultCode code)
{
    if (auto* result = m_SchemesWithResult.TryGet(scheme)) {
        *result = code;
        // Unknown is the smallest code, so one missing result keeps the whole group unfinished.
        // Once all are in, Success and NotFound404 together give NotFound404.
        m_GroupResultCode = std::ranges::min(m_SchemesWithResult.Values());
    }
}

std::optional<DownloadingServiceDownloadResult> DownloadingServiceGroup::GenerateResultObject() const
{
    if (!Finished())
        return std::nullopt;
    return DownloadingServiceDownloadResult{m_GroupResultCode, m_SchemesWithResult};
}

} // namespace Kestrel::Template::Features::Downloading::Internal
