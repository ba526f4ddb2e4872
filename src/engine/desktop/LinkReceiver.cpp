/*
 * Carries a link from a second start of the game to the running one over a Unix stream socket in
 * the player's folder. The running side binds and listens in the constructor, and a notifier then
 * calls Accept from the Qt event loop for each waiting connection. Accept reads one message and
 * passes it to AppLinks::Activate. SendToRunningGame is the other end and builds the same address
 * from the same two helpers, so both sides meet at one file.
 */
#include "engine/desktop/LinkReceiver.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/AppLinks.h"

#include <QSocketNotifier>

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LongestMessage = 4096;

fs::path SocketPath(const fs::path& playerFolder)
{
    return playerFolder / "links.socket";
}

std::optional<sockaddr_un> AddressOf(const fs::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The path must leave room for its closing zero, so one that exactly fills sun_path is refused
    // too.
    if (text.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

} // namespace

LinkReceiver::LinkReceiver(const fs::path& playerFolder) : m_Path(SocketPath(playerFolder))
{
    const auto address = AddressOf(m_Path);
    if (!address) {
        EngineLog::Warning(Format("The folder's path is too long for the link socket: {0}", m_Path.string()));
        return;
    }
    // The player's lock is held, so an old socket is a dead game's.
    ::unlink(m_Path.c_str());
    m_Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // bind creates the file with the mode the umask allows, so group and others are shut out from
    // the first moment, before chmod runs. The umask belongs to the whole process and is put back
    // at once.
    const mode_t former = ::umask(0077);
    const bool isBound = m_Socket >= 0
        && ::bind(m_Socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0
        && ::listen(m_Socket, 4) == 0;
    ::umask(former);
    if (!isBound) {
        EngineLog::Warning(Format("Links from a second start can't be taken: {0}", std::strerror(errno)));
        // Back at -1, the destructor neither closes nor unlinks anything.
        if (m_Socket >= 0)
            ::close(std::exchange(m_Socket, -1));
        return;
    }
    ::chmod(m_Path.c_str(), 0600);
    m_Notifier = std::make_unique<QSocketNotifier>(m_Socket, QSocketNotifier::Read);
    connect(m_Notifier.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
}

LinkReceiver::~LinkReceiver()
{
    // The notifier must go before the descriptor it watches is closed.
    m_Notifier.reset();
    if (m_Socket >= 0) {
        ::close(m_Socket);
        ::unlink(m_Path.c_str());
    }
}

void LinkReceiver::Accept()
{
    const int client = ::accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    ucred peer{};
    socklen_t size = sizeof peer;
    std::string message;
    // Only the player's own account may hand a link over.
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid()) {
        pollfd waiting{.fd = client, .events = POLLIN, .revents = 0};
        char buffer[512];
        // Each round waits at most a second; the sender's close, an error or a silence ends the
        // message. The length is checked before a read, so a message can reach 4095 + 512 = 4607
        // bytes.
        while (message.size() < LongestMessage && ::poll(&waiting, 1, 1000) > 0) {
            const auto read = ::read(client, buffer, sizeof buffer);
            if (read <= 0)
                break;
            message.append(buffer, static_cast<std::size_t>(read));
        }
    }
    ::close(client);
    // SendToRunningGame ends the link with a newline, and IsGameLink refuses control characters,
    // so line ends must go first.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    if (AppLinks::IsGameLink(message))
        AppLinks::Activate(std::move(message));
}

bool LinkReceiver::SendToRunningGame(const fs::path& playerFolder, const std::string& link)
{
    const auto address = AddressOf(SocketPath(playerFolder));
    if (!address || !AppLinks::IsGameLink(link))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Connecting fails when the file is missing or nobody listens on it. True means that the bytes
    // were written, not that the game has raised the link yet.
    bool isSent = ::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    const std::string message = link + "\n";
    isSent = isSent && ::write(socket, message.data(), message.size()) == static_cast<ssize_t>(message.size());
    ::close(socket);
    return isSent;
}

} // namespace Engine
