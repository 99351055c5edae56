// The program's compiled-in resources (artwork, sort arrows, icon).
#pragma once

// Registers the resources of this static library. Every class that reads a
// resource calls it first, so that the linker never drops them from a program
// that uses the class.
void loadAppResources();
