#pragma once

#include <QPixmap>
#include <QString>

// Makes the windows' pictures (":/skins/...") available. The pictures are
// compiled into a static library, whose resource initialiser the linker would
// otherwise drop; safe to call more than once.
void LoadSkinResources();

// The picture ":/skins/<fileName>". On screens with a device pixel ratio above 1
// it is the twice-size "<name>@2x.png" where one exists, marked with ratio 2 so
// that its logical size stays that of the plain picture.
QPixmap Skin(const QString& fileName);
