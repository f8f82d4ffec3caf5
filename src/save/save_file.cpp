#include "save/save_file.h"

namespace vantrell {

// Placeholder until the save format is built.
std::string writeSave(const GameState&) { return {}; }
void readSave(std::string_view, GameState&) {}

}  // namespace vantrell
