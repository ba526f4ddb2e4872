#include "kestrel/platform/localization/ModuleTexts.h"

#include "engine/core/Resources.h"
#include "engine/device/Digests.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>

namespace Kestrel::Platform::Localization::ModuleTexts {
namespace {

constexpr auto Folder = "Texts";

/// The languages by the names that the files give them, which repeat for every text.
using LanguagesByName = std::map<std::string, SystemLanguage, std::less<>>;

LocalizationObject ReadText(const std::string& name, const Json& members, LanguagesByName& languages)
{
    LocalizationObject text{.Id = DeriveId(name), .Key = name, .Records = {}};
    for (const auto& [member, value] : members.Members()) {
        if (member == "Guid") {
            text.Id = value.AsString();
            continue;
        }
        auto language = languages.find(member);
        if (language == languages.end())
            language = languages.emplace(member, FromJson<SystemLanguage>(member)).first;
        text.Records.push_back(LocalizationRecord{.Language = language->second, .Text = value.AsString()});
    }
    return text;
}

/// A digest of a file's bytes that the build's catalogue gives it: 64-bit FNV-1a over its little-endian words of
/// eight bytes, then its last bytes one by one.
std::string DigestOf(std::string_view bytes)
{
    constexpr std::uint64_t Prime = 0x100000001B3;
    std::uint64_t digest = 0xCBF29CE484222325;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        digest = (digest ^ word) * Prime;
    }
    for (; at < bytes.size(); ++at)
        digest = (digest ^ static_cast<unsigned char>(bytes[at])) * Prime;
    char text[16];
    for (int digit = 15; digit >= 0; --digit, digest >>= 4)
        text[digit] = "0123456789abcdef"[digest & 0xf];
    return {text, sizeof text};
}

/// The fields of the build's catalogue, each its length in bytes, a colon and its bytes.
class Fields {
public:
    explicit Fields(std::string_view bytes) : m_Bytes(bytes) {}

    bool AtEnd() const { return m_Bytes.empty(); }

    std::optional<std::string_view> Next()
    {
        // Lengths are short: the longest text is some hundreds of bytes.
        constexpr std::size_t MaxDigits = 9;
        std::size_t length = 0;
        std::size_t at = 0;
        for (; at < m_Bytes.size() && at < MaxDigits && m_Bytes[at] >= '0' && m_Bytes[at] <= '9'; ++at)
            length = length * 10 + static_cast<std::size_t>(m_Bytes[at] - '0');
        if (at == 0 || at >= m_Bytes.size() || m_Bytes[at] != ':' || length > m_Bytes.size() - at - 1)
            return std::nullopt;
        const std::string_view field = m_Bytes.substr(at + 1, length);
        m_Bytes.remove_prefix(at + 1 + length);
        return field;
    }

    std::optional<std::size_t> Count()
    {
        const auto field = Next();
        std::size_t count = 0;
        if (!field
            || std::from_chars(field->data(), field->data() + field->size(), count).ptr
                != field->data() + field->size())
            return std::nullopt;
        return count;
    }

    /// The fields from here to the end of the next `texts`, which stay unread.
    std::optional<std::string_view> SkipTexts(std::size_t texts)
    {
        const std::string_view start = m_Bytes;
        for (std::size_t text = 0; text < texts; ++text) {
            const auto records = (Next() && Next()) ? Count() : std::nullopt;
            for (std::size_t field = 0; records && field < 2 * *records; ++field) {
                if (!Next())
                    return std::nullopt;
            }
            if (!records)
                return std::nullopt;
        }
        return start.substr(0, start.size() - m_Bytes.size());
    }

private:
    std::string_view m_Bytes;
};

/// The build's catalogue of the texts files (`resources.texts`), which spares parsing seven hundred texts and deriving
/// their ids at every start: each file's path, the digest of its bytes and its texts as `ReadText` makes them. A file
/// that it lacks or whose bytes differ, as one that a test puts in place, is read from its JSON; a damaged catalogue
/// counts for nothing.
class Prebuilt {
public:
    Prebuilt()
    {
        std::ifstream file(Resources::Root().string() + ".texts", std::ios::binary);
        if (!file)
            return;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        m_Bytes = std::move(bytes).str();

        Fields fields(m_Bytes);
        if (fields.Next() != "wayfarer texts 1")
            return;
        while (!fields.AtEnd()) {
            const auto path = fields.Next();
            const auto digest = fields.Next();
            const auto count = fields.Count();
            const auto texts = count ? fields.SkipTexts(*count) : std::nullopt;
            if (!texts) {
                m_Files.clear();
                return;
            }
            m_Files.insert_or_assign(std::string(*path), File{*digest, *count, *texts});
        }
    }

    /// The texts of the file at `path` whose bytes these are, or nothing.
    std::optional<std::vector<LocalizationObject>> TextsOf(
        const std::string& path, std::string_view bytes, LanguagesByName& languages) const
    {
        const auto found = m_Files.find(path);
        if (found == m_Files.end() || found->second.Digest != DigestOf(bytes))
            return std::nullopt;
        std::vector<LocalizationObject> texts;
        texts.reserve(found->second.Count);
        Fields fields(found->second.Texts);
        for (std::size_t text = 0; text < found->second.Count; ++text) {
            const std::string_view name = *fields.Next();
            LocalizationObject& object = texts.emplace_back(
                LocalizationObject{.Id = std::string(*fields.Next()), .Key = std::string(name), .Records = {}});
            const std::size_t records = *fields.Count();
            object.Records.reserve(records);
            for (std::size_t record = 0; record < records; ++record) {
                const std::string_view member = *fields.Next();
                auto language = languages.find(member);
                if (language == languages.end())
                    language = languages.emplace(member, FromJson<SystemLanguage>(Json(member))).first;
                object.Records.push_back(
                    LocalizationRecord{.Language = language->second, .Text = std::string(*fields.Next())});
            }
        }
        return texts;
    }

private:
    struct File {
        std::string_view Digest;
        std::size_t Count = 0;
        std::string_view Texts;
    };

    std::string m_Bytes;
    std::map<std::string, File, std::less<>> m_Files;
};

std::vector<LocalizationObject> Read(const Prebuilt* prebuilt, const std::vector<std::string>& paths)
{
    std::vector<LocalizationObject> all;
    LanguagesByName languages;
    for (const std::string& path : paths) {
        try {
            const std::string text = Resources::ReadText(path).value_or("");
            if (auto texts = prebuilt ? prebuilt->TextsOf(path, text, languages) : std::nullopt) {
                std::ranges::move(*texts, std::back_inserter(all));
                continue;
            }
            const Json file = Json::Parse(text);
            for (const auto& [name, members] : file.Members())
                all.push_back(ReadText(name, members, languages));
        } catch (const JsonException& error) {
            throw JsonException(Format("{0}: {1}", path, error.what()));
        }
    }
    return all;
}

/// May run on a thread beside the start: it reads only the built-in files.
std::vector<LocalizationObject> ReadCatalogued(const std::vector<std::string>& paths)
{
    const Prebuilt prebuilt;
    return Read(&prebuilt, paths);
}

struct Catalogue {
    std::mutex Guard;
    /// Read beside the start where it was asked for ahead, and otherwise by its first reader.
    std::shared_future<std::vector<LocalizationObject>> Texts;
};

} // namespace

void ReadAhead()
{
    // Listed here, so that what the thread then reads through is made before what waits for the thread, and so
    // outlives it as the run ends.
    std::vector<std::string> paths = Resources::List(Folder);
    auto& catalogue = Static<Catalogue>();
    const std::scoped_lock lock(catalogue.Guard);
    if (!catalogue.Texts.valid())
        catalogue.Texts = std::async(std::launch::async, ReadCatalogued, std::move(paths)).share();
}

const std::vector<LocalizationObject>& All()
{
    auto& catalogue = Static<Catalogue>();
    std::shared_future<std::vector<LocalizationObject>> texts;
    {
        const std::scoped_lock lock(catalogue.Guard);
        if (!catalogue.Texts.valid())
            catalogue.Texts = std::async(std::launch::deferred, ReadCatalogued, Resources::List(Folder)).share();
        texts = catalogue.Texts;
    }
    try {
        // The catalogue keeps them for the rest of the run.
        return texts.get();
    } catch (const JsonException&) {
        // The next reader reads them again, as the files may have been mended.
        const std::scoped_lock lock(catalogue.Guard);
        catalogue.Texts = {};
        throw;
    }
}

std::vector<LocalizationObject> ReadFiles()
{
    return Read(nullptr, Resources::List(Folder));
}

std::string DeriveId(std::string_view name)
{
    const std::string digest = Md5Hex(name);
    std::string id;
    id.reserve(digest.size() + 4);
    std::size_t from = 0;
    for (const std::size_t length : {8, 4, 4, 4}) {
        id.append(digest, from, length).push_back('-');
        from += length;
    }
    return id.append(digest, from);
}

} // namespace Kestrel::Platform::Localization::ModuleTexts
