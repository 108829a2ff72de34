// Pictures written as text, several to a sheet:
//
//   ; a comment
//   [Name]
//   .##.
//   #..#
//
// '#' is a dark dot, '.' a clear one, and all rows of a picture are equally long. Blank lines mean nothing;
// they set the frames of a strip apart for the eye.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace velbrin::tools {

struct Picture {
    unsigned nWidth = 0;
    unsigned nHeight = 0;
    std::string strDots;  // row by row, a byte of 0 or 1 each

    std::string ToDob() const;
};

using PicturesByName = std::map<std::string, Picture>;

// Both tell standard error why they fail.

// Adds the pictures of a sheet.
bool ReadSheet(const std::filesystem::path& sheet, PicturesByName& pictures);

// Creates the folders on the way.
bool WriteFile(const std::filesystem::path& file, const std::string& strContent);

}  // namespace velbrin::tools
