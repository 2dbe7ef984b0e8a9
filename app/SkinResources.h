#pragma once

// Makes the windows' pictures (":/skins/...") available. The pictures are
// compiled into a static library, whose resource initialiser the linker would
// otherwise drop; safe to call more than once.
void LoadSkinResources();
