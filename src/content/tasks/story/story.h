#pragma once

// The scene that tells a new player how the chicks were lost.
void RegisterStory();
