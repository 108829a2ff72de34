// Included once by each fuzzer, which defines Fuzz. That ends the process on a finding.
#pragma once

#include "foundation/app_module.h"
#include "foundation/check.h"
#include "sim/scratch_folder.h"

#include <cstdint>
#include <string_view>

namespace velbrin::test {

// The folder stands in for the program's own, and is the same for all inputs.
void Fuzz(std::string_view input, const sim::ScratchFolder& folder);

}  // namespace velbrin::test

// NOLINTNEXTLINE(misc-definitions-in-headers)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static const velbrin::sim::ScratchFolder folder;
    velbrin::_Module.SetProgramPath((folder / "velbrin").c_str());
    velbrin::test::Fuzz({reinterpret_cast<const char*>(pData), nSize}, folder);
    return 0;
}
