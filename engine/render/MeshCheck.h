#pragma once
// Whether a run-time mesh can be drawn: what is wrong with it, in words, or an
// empty string when nothing is. The renderer logs the answer once per mesh and
// skips a bad mesh rather than read past its arrays.
#include <string>

#include "engine/render/Mesh.h"

namespace vellura {

std::string DescribeMeshProblem(const Mesh& mesh);

}  // namespace vellura
