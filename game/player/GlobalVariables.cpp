#include "game/player/GlobalVariables.h"

void GlobalVariables::Describe(engine::ClassBuilder<GlobalVariables>& /*c*/) {}

void GlobalVariables::ResetStatics() { FacebookUserName.clear(); }
