#include "platform/autostart.h"

#include "platform/linux/exec_line.h"
#include "platform/linux/glib_pointer.h"

#include <algorithm>

namespace velbrin {
namespace {

namespace fs = std::filesystem;

using KeyFile = GLibPointer<GKeyFile, g_key_file_unref>;

constexpr const char* GROUP = "Desktop Entry";
constexpr const char* KEY_START_HIDDEN = "X-Velbrin-StartHidden";
constexpr const char* KEY_GNOME_ENABLED = "X-GNOME-Autostart-enabled";

struct EntryFile {
    fs::file_time_type written;
    fs::path path;
    AutostartEntry entry;
};

// Not g_get_user_config_dir, which keeps its first answer for good.
fs::path AutostartFolder()
{
    const char* szConfig = g_getenv("XDG_CONFIG_HOME");
    const bool bSet = szConfig && g_path_is_absolute(szConfig);
    return (bSet ? fs::path(szConfig) : fs::path(g_get_home_dir()) / ".config") / "autostart";
}

// "velbrin.desktop", then "velbrin2.desktop" and so on.
fs::path OwnFile(int nNumber)
{
    return AutostartFolder() / ("velbrin" + (nNumber == 1 ? "" : std::to_string(nNumber)) + ".desktop");
}

// A file that is missing or malformed has no keys.
KeyFile Load(const fs::path& path)
{
    KeyFile pFile(g_key_file_new());
    std::error_code error;
    if (!fs::is_regular_file(path, error) ||
        !g_key_file_load_from_file(pFile.get(), path.c_str(), G_KEY_FILE_NONE, nullptr))
        pFile.reset(g_key_file_new());
    return pFile;
}

std::string ValueOf(const KeyFile& pFile, const char* szKey)
{
    const GLibPointer<char> pValue(g_key_file_get_string(pFile.get(), GROUP, szKey, nullptr));
    return pValue ? pValue.get() : "";
}

bool IsDisabled(const KeyFile& pFile)
{
    return ValueOf(pFile, "Hidden") == "true" || ValueOf(pFile, KEY_GNOME_ENABLED) == "false";
}

AutostartEntry EntryIn(const KeyFile& pFile)
{
    const std::string strProgram = ProgramInExecLine(ValueOf(pFile, "Exec"));
    const GLibPointer<char> pFound(g_find_program_in_path(strProgram.c_str()));
    return {pFound ? pFound.get() : strProgram, ValueOf(pFile, "Path"),
            ValueOf(pFile, KEY_START_HIDDEN) == "true"};
}

KeyFile KeyFileFor(const AutostartEntry& entry)
{
    KeyFile pFile(g_key_file_new());
    g_key_file_set_string(pFile.get(), GROUP, "Type", "Application");
    g_key_file_set_string(pFile.get(), GROUP, "Name", "Velbrin");
    g_key_file_set_string(pFile.get(), GROUP, "Icon", "velbrin");
    g_key_file_set_string(pFile.get(), GROUP, "Exec", ExecLineFor(entry.program).c_str());
    if (!entry.workingFolder.empty())
        g_key_file_set_string(pFile.get(), GROUP, "Path", entry.workingFolder.c_str());
    g_key_file_set_boolean(pFile.get(), GROUP, KEY_START_HIDDEN, entry.bHidden);
    return pFile;
}

int FindEntryFiles(std::vector<EntryFile>& files)
{
    std::error_code error;
    for (fs::directory_iterator file(AutostartFolder(), error); file != fs::directory_iterator();
         file.increment(error)) {
        if (file->path().extension() != ".desktop")
            continue;
        std::error_code ignored;
        AutostartEntry entry = EntryIn(Load(*file));
        if (!entry.program.empty())
            files.push_back({file->last_write_time(ignored), *file, std::move(entry)});
    }
    std::sort(files.begin(), files.end(), [](const EntryFile& left, const EntryFile& right) {
        return std::tie(left.written, left.path) < std::tie(right.written, right.path);
    });
    return error == std::errc::no_such_file_or_directory ? 0 : error.value();
}

}  // namespace

int ListAutostartEntries(std::vector<AutostartEntry>& entries)
{
    std::vector<EntryFile> files;
    const int nError = FindEntryFiles(files);
    for (EntryFile& file : files)
        entries.push_back(std::move(file.entry));
    return nError;
}

int AppendAutostartEntry(const AutostartEntry& entry)
{
    if (!g_utf8_validate(entry.program.c_str(), -1, nullptr))
        return EILSEQ;  // a desktop entry cannot hold it

    std::error_code error;
    fs::create_directories(AutostartFolder(), error);
    if (error)
        return error.value();

    int nNumber = 1;
    for (; fs::exists(fs::symlink_status(OwnFile(nNumber), error)); ++nNumber) {
        if (IsDisabled(Load(OwnFile(nNumber))))
            return 0;
    }
    return g_key_file_save_to_file(KeyFileFor(entry).get(), OwnFile(nNumber).c_str(), nullptr) ? 0 : EIO;
}

int RemoveAutostartEntry(size_t nIndex)
{
    std::vector<EntryFile> files;
    if (const int nError = FindEntryFiles(files))
        return nError;
    if (nIndex >= files.size())
        return ERANGE;
    std::error_code error;
    fs::remove(files[nIndex].path, error);
    return error.value();
}

std::string FileUrlOf(const fs::path& path)
{
    const GLibPointer<char> pURL(g_filename_to_uri(("/" / path).c_str(), nullptr, nullptr));
    return pURL ? pURL.get() : "";
}

fs::path PathInFileUrl(const char* szURL)
{
    const GLibPointer<char> pPath(g_filename_from_uri(szURL, nullptr, nullptr));
    return pPath ? pPath.get() : "";
}

}  // namespace velbrin
