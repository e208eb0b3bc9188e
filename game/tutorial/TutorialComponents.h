#pragma once
// Registers the tutorial's script and its copies of the main classes.
void RegisterTutorialComponents();
