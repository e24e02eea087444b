#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures, drawn in code so that no third-party artwork is needed: the toolbar
// buttons, the program and league-file icons, and the splash picture.

// The picture of a toolbar button (16 by 15 pixels); a null icon for an id without one.
QIcon ToolbarIcon(int commandId);
QImage ToolbarImage(int commandId);

// Square icons of any size. The installed PNGs in src/resources/icons are these at 48 pixels.
QImage ProgramIcon(int size);
QImage LeagueFileIcon(int size);
QIcon ProgramWindowIcon();

// The splash picture: 256 by 256, 24-bit colour on a pure black background (the black is cut away
// by the window's shape), with a dark band at (15, 145) - (250, 165) for the league's name.
QImage SplashBitmap();
