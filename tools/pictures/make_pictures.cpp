// Turns every picture of the text art sheets into the file FOLDER/Name.dob.
#include "tools/pictures/text_art.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace velbrin::tools;

    if (argc < 3) {
        std::cerr << "usage: make_pictures FOLDER SHEET...\n";
        return EXIT_FAILURE;
    }

    // All sheets share this map, so a name used twice, even in two different sheets, makes
    // ReadSheet fail. Writing starts only after the last sheet is read, so a faulty one leaves no
    // files behind.
    PicturesByName pictures;
    for (int i = 2; i < argc; ++i) {
        if (!ReadSheet(argv[i], pictures))
            return EXIT_FAILURE;
    }
    for (const auto& [strName, picture] : pictures) {
        if (!WriteFile(std::filesystem::path(argv[1]) / (strName + ".dob"), picture.ToDob()))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
