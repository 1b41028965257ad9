#pragma once

// Makes every scene, level, screen and pooled template known to the running engine. Nothing is built until it is used.
void RegisterContent();
