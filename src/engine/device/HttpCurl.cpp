/*
 * Carries requests over the network with libcurl, which is loaded at run time when first needed.
 * The base class's polling calls Advance, which connects on the first call and then drives the
 * multi handle shared by the transfers. During that drive libcurl calls back with headers, body
 * and progress, which go into the response or the file. A finished message leads to Conclude,
 * which settles the result and has the handle taken off the shared one.
 */
#include "engine/core/Core.h"
#include "engine/device/HttpTransferBase.h"

#include <chrono>
#include <curl/curl.h>
#include <dlfcn.h>

namespace Engine::Detail {
namespace {

/// The library, loaded on the first real transfer. Most runs make none, and the libraries it needs for its protocols,
/// its names and its encryption, some twenty, took 4 MB of the resident memory of every run and a share of its start.
struct Library {
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetOption = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_easy_strerror) EasyError = nullptr;
    decltype(&curl_slist_append) ListAppend = nullptr;
    decltype(&curl_slist_free_all) ListFreeAll = nullptr;
    std::string Error; // why it is not there, if it is not
};

// The static is filled once, on the first call, and a failed load is kept as well: later transfers
// get the same error without another try.
const Library& Curl()
{
    static const Library library = [] {
        Library loaded;
        // The version whose interface the game was built against, never replaced by another since.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            loaded.Error = dlerror();
            return loaded;
        }
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            // Keeps the first missing name only. An empty Error thus means that all the pointers
            // are set, which is what callers check before using them.
            if (!function && loaded.Error.empty())
                loaded.Error = std::string("libcurl has no ") + name;
        };
        find(loaded.MultiInit, "curl_multi_init");
        find(loaded.MultiCleanup, "curl_multi_cleanup");
        find(loaded.MultiPerform, "curl_multi_perform");
        find(loaded.MultiInfoRead, "curl_multi_info_read");
        find(loaded.MultiPoll, "curl_multi_poll");
        find(loaded.MultiAddHandle, "curl_multi_add_handle");
        find(loaded.MultiRemoveHandle, "curl_multi_remove_handle");
        find(loaded.EasyInit, "curl_easy_init");
        find(loaded.EasyCleanup, "curl_easy_cleanup");
        find(loaded.EasySetOption, "curl_easy_setopt");
        find(loaded.EasyGetInfo, "curl_easy_getinfo");
        find(loaded.EasyError, "curl_easy_strerror");
        find(loaded.ListAppend, "curl_slist_append");
        find(loaded.ListFreeAll, "curl_slist_free_all");
        return loaded;
    }();
    return library;
}

// Takes a member of Library instead of a function, because the address is known only once the
// library is loaded.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const
    {
        // A shared_ptr calls its deleter for a null pointer too, and without the library the
        // function pointer is null as well.
        if (handle)
            (Curl().*Release)(handle);
    }
};

/// Shared by all transfers, so that they reuse connections.
struct ConnectionPool {
    // Stays null when the library could not be loaded; Connect turns that into a failed response.
    std::shared_ptr<CURLM> Multi{
        Curl().Error.empty() ? Curl().MultiInit() : nullptr, Releaser<&Library::MultiCleanup>()};
};

class CurlTransfer final : public HttpTransferBase {
public:
    using HttpTransferBase::HttpTransferBase;
    // Needed here, as the base destructor can no longer reach this class's override. The easy
    // handle must leave the multi handle before it is freed.
    ~CurlTransfer() override { Disconnect(); }

private:
    void Advance() override
    {
        if (!m_Easy && !Connect())
            return;

        int count = 0;
        // Moves the transfers of the whole pool, not just this one.
        Curl().MultiPerform(m_Multi.get(), &count);
        // A message may therefore belong to another transfer, which is found through the pointer
        // Configure stored as private data. That one is then done before its own next poll.
        while (const CURLMsg* message = Curl().MultiInfoRead(m_Multi.get(), &count)) {
            void* transfer = nullptr;
            Curl().EasyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is read before the call: Conclude removes the easy handle, after which
            // libcurl's message is no longer valid.
            static_cast<CurlTransfer*>(transfer)->Conclude(message->data.result);
        }
    }

    // Sleeps until a socket of the pool has something to do, 50 ms at most, so RunToEnd neither
    // spins nor misses its time limits. False makes RunToEnd give up with a timeout.
    bool Idle() override
    {
        constexpr int Milliseconds = 50;
        return m_Multi && Curl().MultiPoll(m_Multi.get(), nullptr, 0, Milliseconds, nullptr) == CURLM_OK;
    }

    /// A real server keeps real time, even while a test or tool steps the game's clocks.
    double Now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void Disconnect() override
    {
        // Removal comes before the reset, which frees the handle. A second call finds no handle
        // and does nothing, so both the end of a transfer and the destructor may call this.
        if (m_Easy)
            Curl().MultiRemoveHandle(m_Multi.get(), m_Easy.get());
        m_Easy.reset();
    }

    // Returns false once it has failed the transfer, so that Advance goes no further. Nothing is
    // sent yet: the next MultiPerform starts the work.
    bool Connect()
    {
        if (!m_Multi) {
            Fail(HttpResult::ConnectionError, "No connections without libcurl: " + Curl().Error);
            return false;
        }
        if (!CollectHeaders()) {
            Fail(HttpResult::ConnectionError, "A request header contains a line break");
            return false;
        }
        m_Easy.reset(Curl().EasyInit());
        if (m_Easy)
            Configure();
        if (!m_Easy || Curl().MultiAddHandle(m_Multi.get(), m_Easy.get()) != CURLM_OK)
            Fail(HttpResult::ConnectionError, "Unable to start the request");
        return !IsDone();
    }

    bool CollectHeaders()
    {
        for (const auto& [name, value] : m_Request.Headers) {
            const auto line = name + ": " + value;
            // A line break in a name or value would begin a header of its own in the request.
            if (line.find_first_of("\r\n") != std::string::npos)
                return false;
            // Append returns the head of the list, so ownership goes out by release and comes back
            // by reset. The first call passes null, which starts a new list.
            m_Headers.reset(Curl().ListAppend(m_Headers.release(), line.c_str()));
        }
        return true;
    }

    void Configure()
    {
        // The option function is variadic and converts nothing, so numbers must arrive as long or
        // curl_off_t, hence 1L and the casts. libcurl copies strings such as the URL, so a
        // temporary will do; the header list and the post body are not copied.
        const auto set = [this](CURLoption option, auto value) { Curl().EasySetOption(m_Easy.get(), option, value); };
        set(CURLOPT_URL, Strings::Replace(m_Request.Url, " ", "%20").c_str());
        const bool isFtp = m_Request.Url.starts_with("ftp://");
        set(CURLOPT_PROTOCOLS_STR, isFtp ? "ftp" : "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, m_Request.Url.starts_with("https:") ? "https" : "http,https");
        // The caller's headers may carry a key, which a redirect would hand to another host.
        set(CURLOPT_FOLLOWLOCATION, m_Request.Headers.empty() ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, 8L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // An abort must not wait for a name lookup.
        set(CURLOPT_HTTPHEADER, m_Headers.get());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_HEADERFUNCTION, &OnHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &OnBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);

        // GET is libcurl's default and needs no branch. A post sends straight from m_Request.Body,
        // which must stay unchanged until the transfer ends.
        if (m_Request.Method == HttpMethod::Head) {
            set(CURLOPT_NOBODY, 1L);
        } else if (m_Request.Method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDS, m_Request.Body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.Body.size()));
        } else if (m_Request.Method == HttpMethod::Put) {
            set(CURLOPT_UPLOAD, 1L);
            set(CURLOPT_READFUNCTION, &OnRead);
            set(CURLOPT_READDATA, this);
            set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(m_Request.Body.size()));
        }
        if (!m_Request.Credentials.empty())
            set(CURLOPT_USERPWD, m_Request.Credentials.c_str());
        if (isFtp) {
            // Passive and binary are libcurl's own ways; a file goes into the folders it names.
            set(CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
            set(CURLOPT_FORBID_REUSE, 1L);
        }
    }

    static std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        const std::string& body = transfer.m_Request.Body;
        // Takes what fits or what is left. A body of 100000 bytes and a buffer of 65536 give
        // 65536, then 34464, then 0, which means the end.
        const std::size_t taken = std::min(size * count, body.size() - transfer.m_Read);
        std::copy_n(body.data() + transfer.m_Read, taken, buffer);
        transfer.m_Read += taken;
        transfer.NoteActivity();
        return taken;
    }

    // The easy handle must still be there for the status, since Complete and Fail release it.
    void Conclude(CURLcode code)
    {
        long status = 0;
        Curl().EasyGetInfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Set before Complete, which judges the transfer by it; it is 0 when no answer came.
        m_Response.Status = static_cast<int>(status);

        if (code == CURLE_OK)
            Complete();
        else if (code == CURLE_WRITE_ERROR)
            FailToWrite();
        else
            Fail(HttpResult::ConnectionError, Curl().EasyError(code));
    }

    // Called once for each header line, which has no closing zero. "Content-Length: 12" is split
    // at its first colon, so a value may contain colons; the blank line that ends the headers has
    // none and is passed over.
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        auto& headers = transfer.m_Response.Headers;
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/"))
            headers.clear(); // Those of a redirect.
        else if (const auto colon = line.find(':'); colon != std::string_view::npos)
            headers.emplace_back(Strings::Trim(line.substr(0, colon)), Strings::Trim(line.substr(colon + 1)));
        transfer.NoteActivity();
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        transfer.NoteActivity();
        // Any count but the one given makes libcurl stop with a write error, which Conclude
        // reports as a failure to write.
        return transfer.ReceiveBody({data, size}) ? size : 0;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
    {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        // libcurl calls this also while nothing moves, so only a changed count of sent bytes puts
        // off the stall limit. Received bytes are noted by OnHeader and OnBody.
        if (std::exchange(transfer.m_Sent, sent) != sent)
            transfer.NoteActivity();
        return 0;
    }

    // Members die in reverse order: the easy handle first, then the header list it points to, then
    // this share of the multi handle, which thus outlasts the handles added to it.
    std::shared_ptr<CURLM> m_Multi = Static<ConnectionPool>().Multi;
    std::unique_ptr<curl_slist, Releaser<&Library::ListFreeAll>> m_Headers;
    std::unique_ptr<CURL, Releaser<&Library::EasyCleanup>> m_Easy;
    curl_off_t m_Sent = 0;
    // How much of the request's body OnRead has handed out; never more than its size.
    std::size_t m_Read = 0;
};

} // namespace

std::unique_ptr<HttpTransferBase> MakeCurlTransfer(HttpRequest request)
{
    return std::make_unique<CurlTransfer>(std::move(request));
}

} // namespace Engine::Detail
