#pragma once

// Published spreadsheets, as functions in a namespace: no class.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/callback.h"

struct SheetIds;

// Published spreadsheets, in which the publisher keeps ad ids and promoted games.
namespace Spreadsheet {

// Rows of cells.
using Table = std::vector<std::vector<std::string>>;

// Comma-separated lines, up to the first whose first cell is empty. There is no quoting.
Table Parse(std::string text);
// A download that fails is logged and never answers.
void GetTable(const std::string& id, const std::string& gridId, Callback<const Table&> callBack);
void GetTable(const SheetIds& sheets, bool isAndroid, Callback<const Table&> callBack);

}  // namespace Spreadsheet
