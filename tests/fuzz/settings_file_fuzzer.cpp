// The input is "Custom.ini". Whatever it holds, a setting that is written reads back, and no other changes.
#include "app/config_manger.h"
#include "foundation/ini_file.h"
#include "tests/fuzz/fuzzer.h"

#include <climits>
#include <map>
#include <optional>

namespace velbrin::test {
namespace {

using IniFile = chIniFile<256>;
using Name = std::pair<std::string, std::string>;  // section and key

// A last line gets its line end when another is added after it, so that is no part of the value.
std::map<Name, std::optional<std::string>> ValuesIn(IniFile&& file)
{
    std::map<Name, std::optional<std::string>> values;
    for (const char* szSection : {"Device", "Audio", "a"}) {
        for (const char* szKey : {"iRingIndex", "szBoxTurnCommand", "SPKVolume", "MICVolume", "k"}) {
            std::optional<std::string>& value = values[{szSection, szKey}];
            if (const char* szValue = file.GetTextValue(szSection, szKey, nullptr))
                value.emplace(szValue, std::strcspn(szValue, "\n"));
        }
    }
    return values;
}

void CheckWrite(const char* szFile, const char* szSection, const char* szKey, int nValue)
{
    auto expected = ValuesIn(IniFile(szFile));
    expected[{szSection, szKey}] = std::to_string(nValue);

    VELBRIN_CHECK(IniFile(szFile).SetUINTValue(szSection, szKey, nValue));
    VELBRIN_CHECK(ValuesIn(IniFile(szFile)) == expected);
    VELBRIN_CHECK(IniFile(szFile).GetUINTValue(szSection, szKey, 1) == static_cast<unsigned>(nValue));
}

}  // namespace

void Fuzz(std::string_view input, const sim::ScratchFolder& folder)
{
    const std::string path = folder / "Custom.ini";
    folder.Write("Custom.ini", input);
    ConfigManger().LoadConfig();

    VELBRIN_CHECK(IniFile(path.c_str()).ArchiveToFile());
    VELBRIN_CHECK(folder.Read("Custom.ini") == input);

    CheckWrite(path.c_str(), "Audio", "SPKVolume", 100);
    CheckWrite(path.c_str(), "Device", "iRingIndex", 0);
    CheckWrite(path.c_str(), "a", "k", INT_MIN);
}

}  // namespace velbrin::test
