#pragma once
// Registers every component class of the game, and the engine's, so content can name them.
void RegisterGameComponents();
