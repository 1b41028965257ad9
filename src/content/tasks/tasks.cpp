/*
 * Runs the registration function of each group of tasks, then those of the story and the tutorial.
 */
#include "content/tasks/tasks.h"

#include "content/nights/lesson/tutorial.h"
#include "content/tasks/popups/task_popups.h"
#include "content/tasks/story/story.h"

void RegisterTasks() {
  RegisterMemoryTasks();
  RegisterTapTasks();
  RegisterHandleTasks();
  RegisterDragTasks();
  RegisterStory();
  RegisterTutorial();
}
