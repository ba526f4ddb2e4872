#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Platform::WordFilter {

/// What a check looks for; combine them with `|`.
enum FilterKind : unsigned {
    BadWords = 1, ///< Words from the shipped lists, also when digits stand for letters.
    DomainNames = 2, ///< "www", "http", or a dot before a top-level domain.
    Capitalization = 4, ///< Six capitals in a row.
    Punctuation = 8, ///< Three marks in a row.
};
inline constexpr unsigned AllFilterKinds = BadWords | DomainNames | Capitalization | Punctuation;

/// Tells whether a text that players choose, such as a name, holds something that others should not be shown.
class IWordFilterService {
public:
    virtual ~IWordFilterService() = default;

    /// Reads the lists that the kinds need; a check loads what is missing by itself.
    virtual void LoadFilters(unsigned kinds = AllFilterKinds) = 0;
    /// `extraSources` are further words to refuse, matched as the shipped ones.
    virtual bool ContainsFlagged(
        std::string_view text, unsigned kinds = AllFilterKinds, const std::vector<std::string>& extraSources = {}) = 0;
};

} // namespace Kestrel::Platform::WordFilter
