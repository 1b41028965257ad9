#pragma once

class Driver;

// Works the task popup that is showing, by touch, until it has gone: done, or taken away by a loss. Returns false at
// once if there is none.
bool SolveShowingTask(Driver& driver);
