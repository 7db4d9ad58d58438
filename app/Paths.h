#pragma once
// Where a player's files live unless the command line says otherwise.
#include <string>

namespace vellura {

// $XDG_DATA_HOME/vellura, or ~/.local/share/vellura.
std::string DefaultSaveDir();
// $XDG_STATE_HOME/vellura, or ~/.local/state/vellura.
std::string DefaultStateDir();
// The data folder beside the sources this binary was built from, unless
// VELLURA_DATA names another.
std::string DefaultDataDir();

}  // namespace vellura
