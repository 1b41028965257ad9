#pragma once

// The nineteen task popups, in four families by how they are worked.
void RegisterMemoryTasks();
void RegisterTapTasks();
void RegisterHandleTasks();
void RegisterDragTasks();
