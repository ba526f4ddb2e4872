#include "kestrel/template/googlepubsubanalytics/PubSubRestorationStore.h"

#include "engine/device/Files.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsRemoteConfig.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Kestrel::Template::Features::GooglePubSubAnalytics {
namespace {

namespace fs = std::filesystem;

IOException FileError(std::string_view action, const fs::path& file, const std::error_code& error)
{
    return IOException(Format("Can't {0} {1}: {2}", action, file.string(), error.message()));
}

std::string JoinLines(std::span<const std::string> lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

/// The last `length` bytes of a file of `size` bytes.
std::string ReadTail(const fs::path& file, std::uintmax_t size, std::uintmax_t length)
{
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(size - length));
    std::string tail(length, '\0');
    if (!stream.read(tail.data(), static_cast<std::streamsize>(length)))
        throw IOException(Format("Can't read {0}", file.string()));
    return tail;
}

} // namespace

PubSubRestorationStore::PubSubRestorationStore(fs::path folder)
    : m_Restoration(folder / GooglePubSubAnalyticsConstants::RestoreFileName),
      m_Journal(std::move(folder) / GooglePubSubAnalyticsConstants::JournalFileName)
{
}

void PubSubRestorationStore::Recover()
{
    m_Pending = 0;
    const std::string journal = Files::Read(m_Journal).value_or("");
    std::vector<std::string> pending;
    auto lines = Strings::Split(journal, "\n");
    // What follows the last line break is a line that was never finished.
    lines.pop_back();
    for (auto& line : lines) {
        if (line.starts_with('#')) {
            const auto done = std::min<std::size_t>(Strings::TryParseLong(line.substr(1)).value_or(0), pending.size());
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(done));
        } else if (!line.empty()) {
            pending.push_back(std::move(line));
        }
    }

    const std::uintmax_t size = Exists() ? Size() : 0;
    // A line that a kill cut short gets a line of its own, so that nothing is appended onto it.
    std::string text = size > 0 && ReadTail(m_Restoration, size, 1) != "\n" ? "\n" : "";
    std::size_t saved = 0;
    if (size > 0 && !pending.empty()) {
        // A batch may have reached the file before its journal said so: those lines are there already.
        // A line cut short after them is not part of the comparison; it is shorter than any of them.
        std::uintmax_t length = 0;
        std::uintmax_t longest = 0;
        for (const auto& line : pending) {
            length += line.size() + 1;
            longest = std::max<std::uintmax_t>(longest, line.size());
        }
        std::string tail = ReadTail(m_Restoration, size, std::min(size, length + longest));
        tail.erase(tail.find_last_of('\n') + 1);
        for (std::size_t count = pending.size(); count > 0 && saved == 0; --count) {
            if (tail.ends_with(JoinLines(std::span(pending).first(count))))
                saved = count;
        }
    }
    text += JoinLines(std::span(pending).subspan(saved));
    if (!text.empty())
        Files::Append(m_Restoration, text);

    RemoveJournal();
}

void PubSubRestorationStore::RemoveJournal()
{
    m_JournalWriter.Close();
    std::error_code error;
    fs::remove(m_Journal, error);
    if (error)
        throw FileError("remove", m_Journal, error);
    m_JournalBytes = 0;
}

void PubSubRestorationStore::Journal(std::string_view line)
{
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line) += '\n';
    m_JournalWriter.Write(text);
    ++m_Pending;
    m_JournalBytes += text.size();
}

void PubSubRestorationStore::MarkDone(std::size_t count)
{
    if (count == 0)
        return;
    count = std::min(count, m_Pending);
    if (count == m_Pending && m_JournalBytes >= JournalBound) {
        // Removed rather than emptied: the file system sends a file that was cut to nothing to the disk as the next
        // write closes it, which held the frame that sent the next event for a millisecond or two.
        RemoveJournal();
    } else {
        const std::string mark = Format("#{0}\n", count);
        m_JournalWriter.Write(mark);
        m_JournalBytes += mark.size();
    }
    m_Pending -= count;
}

void PubSubRestorationStore::Append(const std::vector<std::string>& lines)
{
    if (!lines.empty())
        Files::Append(m_Restoration, JoinLines(lines));
}

bool PubSubRestorationStore::Exists() const
{
    std::error_code error;
    return fs::is_regular_file(m_Restoration, error);
}

std::uintmax_t PubSubRestorationStore::Size() const
{
    std::error_code error;
    const auto size = fs::file_size(m_Restoration, error);
    if (error)
        throw FileError("measure", m_Restoration, error);
    return size;
}

void PubSubRestorationStore::Truncate(std::uintmax_t length)
{
    std::error_code error;
    fs::resize_file(m_Restoration, length, error);
    if (error)
        throw FileError("cut", m_Restoration, error);
}

std::vector<RestorationLine> PubSubRestorationStore::ReadLastLines(const fs::path& file, int count)
{
    const auto wanted = static_cast<std::size_t>(std::max(count, 1));
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream)
        throw IOException(Format("Can't read {0}: {1}", file.string(), std::strerror(errno)));
    const auto size = static_cast<std::uintmax_t>(stream.tellg());

    // Blocks are read from the end until the tail holds the lines asked for: its first line break ends a line that
    // may begin further back, and each one after it begins a whole line.
    constexpr std::uintmax_t BlockSize = 1 << 16;
    std::string tail;
    std::uintmax_t begin = size;
    std::size_t breaks = 0;
    while (begin > 0 && (breaks == 0 || breaks - 1 < wanted)) {
        const std::uintmax_t length = std::min(begin, BlockSize);
        begin -= length;
        std::string block(length, '\0');
        stream.seekg(static_cast<std::streamoff>(begin));
        if (!stream.read(block.data(), static_cast<std::streamsize>(length)))
            throw IOException(Format("Can't read {0}", file.string()));
        breaks += static_cast<std::size_t>(std::ranges::count(block, '\n'));
        tail.insert(0, block);
    }

    std::vector<RestorationLine> lines;
    std::size_t start = 0;
    if (begin > 0)
        start = tail.find('\n') + 1;
    while (start < tail.size()) {
        const std::size_t end = std::min(tail.find('\n', start), tail.size());
        lines.push_back({.Text = tail.substr(start, end - start), .Offset = begin + start});
        start = end + 1;
    }
    if (lines.size() > wanted)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(wanted));
    return lines;
}

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
