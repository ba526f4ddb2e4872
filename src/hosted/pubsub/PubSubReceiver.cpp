#include "hosted/pubsub/PubSubReceiver.h"

#include "engine/core/JsonCheck.h"
#include "engine/device/Digests.h"
#include "engine/device/Http.h"
#include "engine/device/JsonLinesRecorder.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Hosted::PubSub {
namespace {

/// The digests that the record holds, by their first 64 bits, which tell apart far more messages than a record keeps:
/// a long game sends hundreds of thousands of events, and a digest kept as its text took some 150 bytes. The newest
/// wait unsorted for a while, so that adding one moves few.
class Digests {
public:
    /// False when it was there already.
    bool Insert(std::string_view digest)
    {
        const std::uint64_t key = KeyOf(digest);
        if (std::ranges::binary_search(m_Sorted, key) || std::ranges::find(m_Newest, key) != m_Newest.end())
            return false;
        m_Newest.push_back(key);
        if (m_Newest.size() >= NewestKept) {
            const auto middle = m_Sorted.insert(m_Sorted.end(), m_Newest.begin(), m_Newest.end());
            std::sort(middle, m_Sorted.end());
            std::inplace_merge(m_Sorted.begin(), middle, m_Sorted.end());
            m_Newest.clear();
        }
        return true;
    }

private:
    static constexpr std::size_t NewestKept = 256;

    static std::uint64_t KeyOf(std::string_view digest)
    {
        constexpr std::size_t hexDigits = 16;
        std::uint64_t key = 0;
        const auto [end, error] =
            std::from_chars(digest.data(), digest.data() + std::min(digest.size(), hexDigits), key, 16);
        const bool isHex = error == std::errc() && end == digest.data() + hexDigits;
        return isHex ? key : std::hash<std::string_view>()(digest);
    }

    std::vector<std::uint64_t> m_Sorted;
    std::vector<std::uint64_t> m_Newest;
};

struct Receiver {
    /// A message holds the whole event record, two to six times what the hosted analytics' record keeps of it (the
    /// most where the player's consent keeps the user out of that record): with ten times that record's cap, the topic
    /// still holds every event that the hosted record does, however long the game played.
    JsonLinesRecorder Recorder{RecordName, 20'000'000};
    /// The digests of the data received so far, read from the record at the first request and again when its oldest
    /// entries have gone, so that a long game keeps no more of them than the record does.
    std::optional<Digests> Seen;
    std::int64_t NextId = 1;

    Digests& SeenData()
    {
        if (!Seen) {
            Seen.emplace();
            Recorder.ForEachLine([this](std::string_view line) {
                if (const auto digest = DigestOf(line))
                    Seen->Insert(*digest);
            });
        }
        return *Seen;
    }

    /// The digest of an entry's line, read from its start where this receiver wrote it, ahead of a record that is far
    /// longer: a long record held megabytes to parse at the first request of each start.
    static std::optional<std::string> DigestOf(std::string_view line)
    {
        constexpr std::string_view Time = R"({"time":")";
        constexpr std::string_view Digest = R"(","digest":")";
        constexpr std::size_t DigestLength = 64;
        if (line.starts_with(Time)) {
            const std::size_t timeEnd = line.find('"', Time.size());
            const std::string_view rest = timeEnd == std::string_view::npos ? "" : line.substr(timeEnd);
            const std::string_view digest = rest.substr(std::min(rest.size(), Digest.size()), DigestLength);
            if (rest.starts_with(Digest) && digest.size() == DigestLength
                && rest.substr(Digest.size() + DigestLength).starts_with('"')
                && std::ranges::all_of(digest, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
                return std::string(digest);
        }
        const auto entry = Json::TryParse(line);
        const Json* digest = entry && entry->IsObject() ? entry->Find("digest") : nullptr;
        return digest ? std::optional(digest->AsString()) : std::nullopt;
    }

    /// Looks for each line break on its own, which the C library does many characters at a time: a look for either of
    /// the two took a few instructions a character of every record.
    static bool HasLineBreak(std::string_view text)
    {
        return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
    }

    /// A record that is plain JSON on one line, as a client writes it, is kept as it was sent: what it says is checked,
    /// but not written anew. Other JSON is written anew, as a comment or a zero byte kept in the line would make the
    /// rest of it unreadable, and any other message is kept as its text.
    static std::string EntryOf(const std::string& digest, const std::string& text, const Json* attributes)
    {
        std::string entry = R"({"digest":)";
        Json::AppendString(entry, digest);
        entry += R"(,"record":)";
        const JsonCheck check = CheckJson(text);
        if (check == JsonCheck::Malformed)
            Json::AppendString(entry, text);
        else if (check == JsonCheck::Decorated || HasLineBreak(text))
            entry += Json::Parse(text).Dump();
        else
            entry += text;
        entry += R"(,"attributes":)";
        entry += attributes && attributes->IsObject() ? attributes->Dump() : "{}";
        entry += '}';
        return entry;
    }

    HttpResponse Publish(const HttpRequest& request)
    {
        const auto body = Json::TryParse(request.Body);
        const Json* messages = body && body->IsObject() ? body->Find("messages") : nullptr;
        if (!messages || !messages->IsArray())
            return {.Status = 400, .Body = R"({"error":"The body is no publish request"})"};

        std::vector<std::string> entries;
        for (const Json& message : messages->Elements()) {
            const Json* data = message.IsObject() ? message.Find("data") : nullptr;
            const std::string encoded = data && data->IsString() ? data->AsString() : std::string();
            const auto text = data && data->IsString() ? FromBase64(encoded) : std::nullopt;
            if (!text)
                return {.Status = 400, .Body = R"({"error":"A message's data is no Base64"})"};
            const Json* attributes = message.Find("attributes");
            const std::string digest = Sha256Hex(encoded);
            if (!SeenData().Insert(digest)) {
                entries.push_back(Json::Object({{"repeatOf", digest}}).Dump());
                continue;
            }
            entries.push_back(EntryOf(digest, *text, attributes));
        }

        Json ids = Json::Array();
        for (const std::string& entry : entries) {
            if (Recorder.RecordWritten(entry))
                Seen.reset();
            ids.Add(ToText(NextId++));
        }
        return {.Body = Json::Object({{"messageIds", std::move(ids)}}).Dump()};
    }
};

} // namespace

void Serve()
{
    Http::Serve(std::string(Address), [](const HttpRequest& request) { return Static<Receiver>().Publish(request); });
}

std::vector<ReceivedMessage> Received()
{
    std::vector<ReceivedMessage> messages;
    std::map<std::string, std::size_t> byDigest;
    JsonLinesRecorder(RecordName).ForEach([&](const Json& entry) {
        if (const Json* repeat = entry.Find("repeatOf")) {
            if (const auto found = byDigest.find(repeat->AsString()); found != byDigest.end())
                ++messages[found->second].Repeats;
        } else if (const Json* digest = entry.Find("digest")) {
            byDigest[digest->AsString()] = messages.size();
            messages.push_back({entry["record"], FromJson<OrderedMap<std::string, std::string>>(entry["attributes"])});
        }
    });
    return messages;
}

} // namespace Hosted::PubSub
