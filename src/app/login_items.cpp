#include "app/login_items.h"

#include "foundation/app_module.h"
#include "foundation/check.h"
#include "platform/autostart.h"

#include <algorithm>
#include <cstring>

namespace velbrin {

_chTString<char> strCurrentpath;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view BUNDLE_SUFFIX = ".app/";
constexpr const char* BUNDLE_NAME = "Korvesh.app/";

// Empty for a file that does not exist. Without ".." in it, the path does not depend on the folder in which
// the program happened to be started.
fs::path AbsolutePathOf(const char* szPath)
{
    std::error_code error;
    const fs::path path = fs::absolute(szPath, error).lexically_normal();
    return fs::equivalent(path, szPath, error) ? path : fs::canonical(szPath, error);
}

bool StartsVelbrin(const LoginItem& item)
{
    std::error_code error;
    return std::strstr(item.strURL, BUNDLE_NAME) ||
           fs::equivalent(PathInFileUrl(item.strURL), _Module.GetProgramPath(), error);
}

}  // namespace

_chTString<char> BundlePathOf(const char* szProgram)
{
    std::string strPath = szProgram;
    if (const size_t nSuffix = strPath.find(BUNDLE_SUFFIX); nSuffix != std::string::npos)
        strPath.resize(nSuffix + BUNDLE_SUFFIX.size());
    return strPath.c_str();
}

OSStatus SetAutoStartUp()
{
    std::unique_ptr<LoginItemList> pItems;
    const OSStatus err = LoginItemsCopy(&pItems);
    VELBRIN_CHECK(err == noErr);
    if (std::any_of(pItems->begin(), pItems->end(), StartsVelbrin))
        return noErr;
    return LoginItemsAddRefAtEnd(strCurrentpath, false);
}

// NOLINTBEGIN(modernize-use-nullptr): a failed check prints its expression

OSStatus LoginItemsCopy(std::unique_ptr<LoginItemList>* itemsPtr)
{
    VELBRIN_CHECK(itemsPtr != NULL);
    VELBRIN_CHECK(*itemsPtr == NULL);

    std::vector<AutostartEntry> entries;
    const OSStatus err = ListAutostartEntries(entries);
    if (err == noErr) {
        *itemsPtr = std::make_unique<LoginItemList>();
        for (const AutostartEntry& entry : entries)
            (*itemsPtr)->push_back({FileUrlOf(entry.program).c_str(), entry.bHidden});
    }

    VELBRIN_CHECK((err == noErr) == (*itemsPtr != NULL));
    return err;
}

// A folder cannot be started, so the bundle's item starts the executable in it.
OSStatus LoginItemsAddRefAtEnd(const char* item, bool bHidden)
{
    VELBRIN_CHECK(item != NULL);
    const fs::path program = AbsolutePathOf(_Module.GetProgramPath());
    if (program.empty())
        return fnfErr;
    const bool bInBundle = std::string_view(strCurrentpath).ends_with(BUNDLE_SUFFIX);
    return AppendAutostartEntry({program, bInBundle ? AbsolutePathOf(strCurrentpath) : "", bHidden});
}

OSStatus LoginItemsAddURLAtEnd(const char* item, bool bHidden)
{
    VELBRIN_CHECK(item != NULL);
    std::error_code error;
    const fs::path path = PathInFileUrl(item);
    return fs::exists(path, error) ? LoginItemsAddRefAtEnd(path.c_str(), bHidden) : fnfErr;
}

// NOLINTEND(modernize-use-nullptr)

OSStatus LoginItemsRemove(long itemIndex)
{
    VELBRIN_CHECK(itemIndex >= 0);
    return RemoveAutostartEntry(itemIndex);
}

}  // namespace velbrin
