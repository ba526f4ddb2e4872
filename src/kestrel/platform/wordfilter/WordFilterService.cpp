/*
 * Decides whether a text holds something to refuse, by up to four independent checks that stop at
 * the first hit. Listed words and the text go through the same folding, so that comparing them is
 * a plain search. The domain check works on lower-cased text instead, because folding drops the
 * dots it looks for. Lists are loaded on the first check that needs them and then kept in the
 * object.
 */
#include "kestrel/platform/wordfilter/WordFilterService.h"

#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"

namespace Kestrel::Platform::WordFilter {
namespace {

bool StartsWith(std::u32string_view text, std::u32string_view part)
{
    return text.size() >= part.size() && text.substr(0, part.size()) == part;
}

bool EndsWith(std::u32string_view text, std::u32string_view part)
{
    return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

// Shared by Fold, which drops these characters, and HasPunctuationRun, which counts them, so a
// changed range alters both checks. The ASCII ranges leave out digits, letters and the blank.
bool IsMark(char32_t character)
{
    return (character >= U'!' && character <= U'/') || (character >= U':' && character <= U'@')
        || (character >= U'[' && character <= U'`') || (character >= U'{' && character <= U'~')
        || (character >= 0xA1 && character <= 0xBF) || (character >= 0x2010 && character <= 0x205E);
}

bool IsCapital(char32_t character)
{
    // Digits, marks and letters of scripts without case stay the same in lower case, so they are
    // no capitals.
    return Utf8::ToLower(character) != character;
}

} // namespace

WordFilterService::WordFilterService(WordFilterLists lists)
{
    for (const auto& [language, words] : lists.Languages) {
        for (const auto& word : words.Words)
            m_Entries.push_back({Fold(word), false});
        for (const auto& word : words.Anywhere)
            m_Entries.push_back({Fold(word), true});
    }
    for (const auto& name : lists.Allowed)
        m_Allowed.push_back(Fold(name));
    // Compared with what follows a dot, so a domain is listed as "com", without the dot.
    for (const auto& domain : lists.TopLevelDomains)
        m_TopLevelDomains.push_back(Utf8::Decode(Strings::ToLower(domain)));
    // An empty word would be the start of every text and flag them all.
    std::erase_if(m_Entries, [](const Entry& entry) { return entry.Word.empty(); });
    m_Loaded = true;
}

void WordFilterService::LoadFilters(unsigned kinds)
{
    // Capitals and punctuation need no lists, so a check for just these does not touch the
    // resources.
    if (m_Loaded || (kinds & (BadWords | DomainNames)) == 0)
        return;
    auto lists = Resources::Load<WordFilterLists>(ListsKey);
    // Thrown before the object changes, so m_Loaded stays false and the next check tries to load
    // again.
    if (!lists)
        throw InvalidOperationException(Format("The word lists \"{0}\" are missing", ListsKey));
    *this = WordFilterService(*std::move(lists));
}

bool WordFilterService::ContainsFlagged(
    std::string_view text, unsigned kinds, const std::vector<std::string>& extraSources)
{
    LoadFilters(kinds);
    return ((kinds & BadWords) != 0 && HasBadWord(text, extraSources))
        || ((kinds & DomainNames) != 0 && HasDomain(text)) || ((kinds & Capitalization) != 0 && HasShouting(text))
        || ((kinds & Punctuation) != 0 && HasPunctuationRun(text));
}

std::u32string WordFilterService::Fold(std::string_view text)
{
    std::u32string folded;
    for (const char32_t character : Utf8::Decode(text)) {
        // Signs that stand for letters are handled before the marks are dropped: "B@-d 1" becomes
        // "badi", while 2 and 6 stay as they are.
        switch (character) {
        case U'0': folded.push_back(U'o'); break;
        case U'1':
        case U'!':
        case U'|': folded.push_back(U'i'); break;
        case U'3': folded.push_back(U'e'); break;
        case U'4':
        case U'@': folded.push_back(U'a'); break;
        case U'5':
        case U'$': folded.push_back(U's'); break;
        case U'7':
        case U'+': folded.push_back(U't'); break;
        case U'8': folded.push_back(U'b'); break;
        case U'9': folded.push_back(U'g'); break;
        default:
            // Blanks, marks and separators are read through, so that "f.u.c.k" is one word.
            if (!IsMark(character) && character != U' ' && character != U'\t')
                folded.push_back(Utf8::ToLower(character));
        }
    }
    return folded;
}

bool WordFilterService::HasBadWord(std::string_view text, const std::vector<std::string>& extraSources) const
{
    const std::u32string folded = Fold(text);
    // An allowed name passes only as the whole text, and then the extra words are not tried
    // either.
    if (folded.empty() || std::ranges::find(m_Allowed, folded) != m_Allowed.end())
        return false;
    const auto matches = [&](std::u32string_view word, bool anywhere) {
        return anywhere ? folded.find(word) != std::u32string::npos
                        : StartsWith(folded, word) || EndsWith(folded, word);
    };
    for (const auto& entry : m_Entries) {
        if (matches(entry.Word, entry.Anywhere))
            return true;
    }
    return std::ranges::any_of(extraSources, [&](const std::string& word) {
        // An extra word that folds to nothing is passed over, for the same reason as an empty
        // listed one.
        const auto foldedWord = Fold(word);
        return !foldedWord.empty() && matches(foldedWord, false);
    });
}

bool WordFilterService::HasDomain(std::string_view text) const
{
    const std::u32string lower = Utf8::Decode(Strings::ToLower(text));
    if (lower.find(U"www") != std::u32string::npos || lower.find(U"http") != std::u32string::npos)
        return true;
    // Tries each dot, so "a.b.com" is found at its second one. In "a.comet" the "e" after "com"
    // prevents a hit, whereas "a.com7" is one. The size is compared first so that the index stays
    // inside the rest.
    for (std::size_t dot = lower.find(U'.'); dot != std::u32string::npos; dot = lower.find(U'.', dot + 1)) {
        const std::u32string_view rest = std::u32string_view(lower).substr(dot + 1);
        for (const auto& domain : m_TopLevelDomains) {
            // The domain ends the text or is followed by something that is no letter.
            if (StartsWith(rest, domain)
                && (rest.size() == domain.size() || !(rest[domain.size()] >= U'a' && rest[domain.size()] <= U'z')))
                return true;
        }
    }
    return false;
}

bool WordFilterService::HasShouting(std::string_view text)
{
    int run = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        // Any other character starts the count again: "ANNA MARIE" has runs of 4 and 5 and passes,
        // while "ANNAMARIE" is flagged at its sixth letter.
        run = IsCapital(character) ? run + 1 : 0;
        if (run >= 6)
            return true;
    }
    return false;
}

bool WordFilterService::HasPunctuationRun(std::string_view text)
{
    int run = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        // A blank breaks the run too, so "! ! !" does not get beyond 1.
        run = IsMark(character) ? run + 1 : 0;
        if (run >= 3)
            return true;
    }
    return false;
}

} // namespace Kestrel::Platform::WordFilter
