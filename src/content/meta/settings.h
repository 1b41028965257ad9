#pragma once

// The settings popup and the first launch's question for a name.
void RegisterSettings();
