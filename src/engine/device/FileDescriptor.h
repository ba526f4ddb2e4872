#pragma once

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Engine {

/// An open file of the operating system. After a failure `errno` says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& file, int flags)
        : m_Descriptor(::open(file.c_str(), flags | O_CLOEXEC, 0666))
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
