// The programs that start when the user logs in: the desktop entries in $XDG_CONFIG_HOME/autostart.
// Results are 0 or an errno value.
#pragma once

#include <filesystem>
#include <vector>

namespace velbrin {

struct AutostartEntry {
    std::filesystem::path program;  // need not exist
    std::filesystem::path workingFolder{};
    bool bHidden = false;  // a wish to start out of sight; not the key "Hidden", which means disabled
};

// Oldest first, with those that the user has disabled. Files that name no program are passed over.
int ListAutostartEntries(std::vector<AutostartEntry>& entries);

// Adds an entry in this program's name and overwrites none. If the user has disabled the entry of that
// name, their choice stands, and nothing is added.
int AppendAutostartEntry(const AutostartEntry& entry);

// The index is one of the list.
int RemoveAutostartEntry(size_t nIndex);

std::string FileUrlOf(const std::filesystem::path& path);

// Empty for anything but a file URL.
std::filesystem::path PathInFileUrl(const char* szURL);

}  // namespace velbrin
