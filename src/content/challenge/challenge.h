#pragma once

// The challenge's two popups: the draw, and the progress after each step.
void RegisterChallenge();
