#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/wordfilter/IWordFilterService.h"

namespace Kestrel::Platform::WordFilter {

/// The words of one language: `Words` match the whole text, its start or its end; `Anywhere` match inside it too,
/// being found in no ordinary word.
struct WordFilterLanguage {
    std::vector<std::string> Words;
    std::vector<std::string> Anywhere;

    RECORD(Words, Anywhere)
};

/// The asset "WordFilter/WordLists": the words of each language, and the ordinary names that contain some of them.
struct WordFilterLists {
    OrderedMap<std::string, WordFilterLanguage> Languages;
    std::vector<std::string> Allowed;
    std::vector<std::string> TopLevelDomains;

    RECORD(Languages, Allowed, TopLevelDomains)
};

/// Matches texts against the shipped lists, read once.
class WordFilterService final : public IWordFilterService {
public:
    static constexpr auto ListsKey = "WordFilter/WordLists";

    WordFilterService() = default;
    /// For tests.
    explicit WordFilterService(WordFilterLists lists);

    void LoadFilters(unsigned kinds = AllFilterKinds) override;
    bool ContainsFlagged(std::string_view text, unsigned kinds = AllFilterKinds,
        const std::vector<std::string>& extraSources = {}) override;

    /// Lower case, with the digits and signs that look like letters read as those letters.
    static std::u32string Fold(std::string_view text);

private:
    struct Entry {
        std::u32string Word;
        bool Anywhere = false;
    };

    bool HasBadWord(std::string_view text, const std::vector<std::string>& extraSources) const;
    bool HasDomain(std::string_view text) const;
    static bool HasShouting(std::string_view text);
    static bool HasPunctuationRun(std::string_view text);

    bool m_Loaded = false;
    std::vector<Entry> m_Entries;
    std::vector<std::u32string> m_Allowed;
    std::vector<std::u32string> m_TopLevelDomains;
};

} // namespace Kestrel::Platform::WordFilter
