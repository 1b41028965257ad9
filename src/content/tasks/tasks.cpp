#include "content/tasks/tasks.h"

#include "content/tasks/popups/task_popups.h"
#include "content/tasks/story/story.h"
#include "content/tasks/tutorial/tutorial.h"

void RegisterTasks() {
  RegisterMemoryTasks();
  RegisterTapTasks();
  RegisterHandleTasks();
  RegisterDragTasks();
  RegisterStory();
  RegisterTutorial();
}
