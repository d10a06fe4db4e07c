// The thirteen kinds of leftover file.
#pragma once

#include "platform/toolkit/design.h"

#include <array>

struct FileType {
    // Its place in the table and in the Select menu, and the number in its check box's name.
    int number;
    std::string_view checkBoxCaption;
    toolkit::Colour captionColour;
    // Of the check box, within the command frame.
    toolkit::Twips left;
    toolkit::Twips top;
    int tabIndex;
    std::string_view menuCaption;
    std::string_view patternText;
};

// clang-format off
inline constexpr std::array<FileType, 13> FileTypeTable{{
    {1, "*.BAK Files", toolkit::Red, 720, 960, 1, "&1- *.BAK Files",
     "*.bak;*.BAK"},
    {2, "*.OLD Files", toolkit::DarkBlue, 720, 1320, 2, "&2- *.OLD Files",
     "*.old;*.OLD"},
    {3, "*.TMP Files", toolkit::Red, 720, 1680, 3, "&3- *.TMP Files",
     "*.tmp;*.TMP"},
    {4, "*.~* / ~*.* Files", toolkit::DarkBlue, 720, 2040, 4, "&4- *.~* / ~*.* Files",
     "*.~*;~*.*"},
    {5, "*.$$$ Files", toolkit::Red, 720, 2400, 22, "&5- *.$$$ Files",
     "*.$$$"},
    {6, "*.GID Files", toolkit::DarkBlue, 720, 2760, 7, "&6- *.GID Files",
     "*.gid;*.GID"},
    {7, "*.FTS / *.FTG Files", toolkit::Red, 720, 3120, 21, "&7- *.FTS / *.FTG Files",
     "*.fts;*.FTS;*.ftg;*.FTG"},
    {8, "*.DA0 Files", toolkit::DarkBlue, 3240, 960, 18, "&8- *.DA0 Files",
     "*.da0;*.DA0"},
    {9, "*.CHK Files", toolkit::Red, 3240, 1320, 23, "&9- *.CHK Files",
     "*.chk;*.CHK"},
    {10, "*.$DB / *.DB$ Files", toolkit::DarkBlue, 3240, 1680, 24, "&10- *.$DB / *.DB$ Files",
     "*.$db;*.$DB;*.db$;*.DB$"},
    {11, "FILE_ID.DIZ Files", toolkit::Red, 3240, 2040, 6, "&11- FILE_ID.DIZ",
     "file_id.diz;FILE_ID.DIZ"},
    {12, "CHKLIST.* Files", toolkit::DarkBlue, 3240, 2400, 9, "&12- CHKLIST.* Files",
     "chklist.*;CHKLIST.*"},
    {13, "MSCREATE.DIR Files", toolkit::Red, 3240, 2760, 8, "&13- MSCREATE.DIR Files",
     "mscreate.dir;MSCREATE.DIR"},
}};
// clang-format on
