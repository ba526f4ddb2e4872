#pragma once

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Engine {

/// An open file of the operating system. After a failure `errno` says why.
class FileDescriptor {
public:
    /// `mode` is what a new file may allow at most; the process's mask takes from it.
    FileDescriptor(const std::filesystem::path& file, int flags, mode_t mode = 0666)
        : m_Descriptor(::open(file.c_str(), flags | O_CLOEXEC, mode))
    {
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

private:
    int m_Descriptor;
};

} // namespace Engine
