/*
 * Registers no fields, and clears the shared user name on reset.
 */
#include "game/player/GlobalVariables.h"

#include "engine/ComponentTypes.h"

void GlobalVariables::Describe(engine::ClassBuilder<GlobalVariables>& /*c*/) {}

void GlobalVariables::ResetStatics() { FacebookUserName.clear(); }
