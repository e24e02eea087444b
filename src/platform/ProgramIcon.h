#pragma once

// The id of a label that shows the program's icon in place of a text (the About box has one). A host
// that draws no pictures leaves it empty.
inline constexpr int IDC_PROGRAM_ICON = 0x7F80;
