#pragma once

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace Engine {

/// An open file of the operating system. After a failure `errno` says why.
class FileDescriptor {
public:
    /// `mode` is what a new file may allow at most; the process's mask takes from it.
    FileDescriptor(const std::filesystem::path& file, int flags, mode_t mode = 0666)
        : m_Descriptor(::open(file.c_str(), flags | O_CLOEXEC, mode))
    {
    }
    struct MakingFolders {};
    /// The same, making the file's missing folders where the open finds them missing: cheaper than making sure of
    /// them before each open of a file that is opened often.
    FileDescriptor(const std::filesystem::path& file, int flags, MakingFolders, mode_t mode = 0666)
        : FileDescriptor(file, flags, mode)
    {
        if (!IsOpen() && errno == ENOENT) {
            std::error_code ignored;
            std::filesystem::create_directories(file.parent_path(), ignored);
            m_Descriptor = ::open(file.c_str(), flags | O_CLOEXEC, mode);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor()
    {
        if (IsOpen())
            ::close(m_Descriptor);
    }

    bool IsOpen() const { return m_Descriptor >= 0; }
    int Get() const { return m_Descriptor; }
    /// The descriptor, which its caller closes now.
    int Release() { return std::exchange(m_Descriptor, -1); }

private:
    int m_Descriptor;
};

} // namespace Engine
