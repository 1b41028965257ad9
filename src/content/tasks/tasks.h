#pragma once

// The task popups, the story and the lessons.
void RegisterTasks();
