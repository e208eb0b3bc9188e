#pragma once
namespace engine {
// Registers every component class of the engine layer (colliders, cameras, renderers, ...).
void RegisterEngineComponents();
}
