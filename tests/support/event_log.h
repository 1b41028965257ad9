#pragma once

#include "engine/base/json.h"

// The lines of a data folder's analytics file that went to that sink, oldest first.
std::vector<Json> ReadEvents(const std::string& dataFolder, const std::string& sink);
// An event's name followed by its parameters: "game_economy currency=Coin value=200".
std::string DescribeEvent(const Json& event);
