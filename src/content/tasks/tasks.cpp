#include "content/tasks/tasks.h"

#include "content/tasks/popups/task_popups.h"

void RegisterTasks() {
  RegisterMemoryTasks();
  RegisterTapTasks();
  RegisterHandleTasks();
  RegisterDragTasks();
}
