#pragma once

// The window's events, as a function: no class.

#include <string_view>

class Display;

// Hands what has happened to the window since the last call to the Input and the Engine: touches, the mouse, keys,
// typed text, focus, a new size, the wish to quit.
void PumpWindowEvents(Display& display);

// Sleeps until something happens to the window, or at most that many milliseconds.
void AwaitWindowEvents(int milliseconds);

// Whether this is the name of a key.
bool IsKeyName(std::string_view name);
