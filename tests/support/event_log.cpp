/*
 * Reads the analytics file back one JSON line at a time, keeps the events of one sink, and
 * flattens an event into a line of text that a test can compare.
 */
#include "support/event_log.h"

#include <fstream>

std::vector<Json> ReadEvents(const std::string& dataFolder, const std::string& sink) {
  std::vector<Json> events;
  // If the file can't be opened, the loop gets no lines and the result is empty.
  std::ifstream file(dataFolder + "/analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    if (Json event = Json::Parse(line); event["sink"] == Json(sink)) events.push_back(std::move(event));
  }
  return events;
}

std::string DescribeEvent(const Json& event) {
  std::string text = event["event"].AsString();
  for (const std::string& key : event["params"].Keys()) {
    const Json& value = event["params"][key];
    text += " " + key + "=" + (value.IsString() ? value.AsString() : value.Dump());
  }
  return text;
}
