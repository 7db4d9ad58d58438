#pragma once
// Where a player's files live unless the command line says otherwise.
#include <string>

namespace vellura {

// $XDG_DATA_HOME/vellura, or ~/.local/share/vellura.
std::string DefaultSaveDir();
// $XDG_STATE_HOME/vellura, or ~/.local/state/vellura.
std::string DefaultStateDir();
// The data folder VELLURA_DATA names; else the installed game's, share/vellura
// beside the bin/ this binary runs from; else the one beside the sources it was
// built from.
std::string DefaultDataDir();
// share/vellura beside the folder holding this binary, or empty when there is
// none (a binary still in its build tree).
std::string InstalledDataDir();

}  // namespace vellura
