#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velbrin::sim {

// An empty folder among the temporary files that goes away, with its content, with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view name) const { return m_Path / name; }

    // Creates the folders on the way.
    void Write(std::string_view name, std::string_view content) const;

    // Empty for a missing file.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace velbrin::sim
